#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/formula/token_ptr.h"
#include "host/object.h"
#include "ov/formula.h"

namespace host {

class Workbook;

// A compiled formula. It keeps its text, which is what the host stores and shows. Most formulas are stored as that
// text and never looked into, so the tokens are made from it when they are first asked for.
class TokenVector : public Implements<IKTokenVector> {
public:
    // Reads the tokens of a formula, with its "=".
    using TokenReader = std::vector<TokenPtr> (*)(const Workbook& book, const std::u16string& formula,
                                                  const ov::CompileOptions& options);

    TokenVector(std::u16string text, Workbook& book, const ov::CompileOptions& options, TokenReader read);
    ~TokenVector();

    const std::u16string& Text() const { return text_; }

    int Count() override { return static_cast<int>(Tokens().size()); }
    HRESULT GetAt(int index, const ExecToken** token) override;
    HRESULT SetAt(int index, const ExecToken* token) override;

private:
    std::vector<TokenPtr>& Tokens();

    std::u16string text_;
    // Until the tokens are read.
    KComPtr<Workbook> book_;
    ov::CompileOptions options_;
    TokenReader read_;
    std::vector<TokenPtr> tokens_;
};

// The text of a compiled formula, with its "="; empty for null.
std::u16string_view FormulaText(IKTokenVector* formula);

}  // namespace host
