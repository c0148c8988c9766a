// The host's formula compiler. It understands references and constants, and keeps any other formula as its text.
#pragma once

#include <string_view>
#include <vector>

#include "host/formula/token_vector.h"
#include "ov/range.h"

namespace host {

class Workbook;

// Null when the text is not a formula.
KComPtr<TokenVector> Compile(Workbook& book, std::u16string_view text, const ov::CompileOptions& options);

// Empty unless the text is a list of references to sheets of the book.
std::vector<RangeRef> CompileRanges(const Workbook& book, std::u16string_view text, const ov::CompileOptions& options);

KComPtr<IKFormulaCompiler> MakeCompiler(Workbook& book);

}  // namespace host
