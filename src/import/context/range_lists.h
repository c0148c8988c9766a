#pragma once

#include <span>
#include <vector>

#include "base/text/text.h"
#include "ov/book.h"
#include "win32/com_ptr.h"

// The ranges of a host list; none for a null list.
std::vector<RangeRef> RangesOf(RangeList* list);

// Adds to the list each reference of a compiled formula that lies on this sheet alone.
// S_FALSE for a formula without tokens.
HRESULT CollectSheetRanges(IKTokenVector* tokens, IKBook& book, int sheet, RangeList* list);

// The ranges of a text such as "A1:B2 D4", all put on the sheet; none when the host cannot read the text.
std::vector<RangeRef> ParseRangeList(IKBookCalc& calc, WStringView text, int sheet);

// The smallest first row and the smallest first column; A1 when there are no ranges.
ov::CellPosition TopLeftOf(std::span<const RangeRef> ranges);
