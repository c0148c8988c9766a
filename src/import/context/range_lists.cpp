/*
 * Turns host range lists, formula tokens and range texts into RangeRef values for one sheet.
 * ParseRangeList reads its parsed list through RangesOf, while CollectSheetRanges filters tokens
 * with LiesOnSheet before converting them.
 */
#include "import/context/range_lists.h"

#include <algorithm>

#include "import/context/fetch.h"

namespace {

bool LiesOnSheet(const ExecToken* token, int sheet) {
    if (!IsRefToken(token) || token->IsExternal())
        return false;
    // A cell's last sheet is not looked at, just as FromToken takes a cell's sheet from firstSheet
    // alone.
    const bool isCell = token->GetReferenceKind() == ov::ReferenceKind::Cell;
    return token->area.firstSheet == sheet && (isCell || token->area.lastSheet == sheet);
}

}  // namespace

std::vector<RangeRef> RangesOf(RangeList* list) {
    std::vector<RangeRef> ranges(list ? list->Count() : 0);
    for (size_t i = 0; i < ranges.size(); ++i)
        list->GetAt(static_cast<int>(i), &ranges[i]);
    return ranges;
}

HRESULT CollectSheetRanges(IKTokenVector* tokens, IKBook& book, int sheet, RangeList* list) {
    if (!tokens || !list)
        return E_INVALIDARG;
    const int count = tokens->Count();
    for (int i = 0; i < count; ++i) {
        const ExecToken* token = nullptr;
        tokens->GetAt(i, &token);
        if (!LiesOnSheet(token, sheet))
            continue;
        RangeRef range{book.GetLimits()};
        range.FromToken(token);
        if (range.Classify() != ov::RangeKind::Invalid)
            list->Add(&range);
    }
    // This counts tokens, not ranges, so S_OK can come with nothing added.
    return count > 0 ? S_OK : S_FALSE;
}

std::vector<RangeRef> ParseRangeList(IKBookCalc& calc, WStringView text, int sheet) {
    if (text.empty())
        return {};
    // In a formula a space between references means their intersection, so "A1:B2 D4" is passed as
    // "A1:B2,D4".
    const WString list = ReplaceAll(text, u" ", u",");
    std::vector<RangeRef> ranges =
        RangesOf(Fetch(&calc, &IKBookCalc::ParseRanges, list.c_str(), ov::CompileOptions{.sheet = sheet}).Get());
    // SetSheet checks the whole range and throws when it does not fit the grid.
    for (RangeRef& range : ranges)
        range.SetSheet(sheet);
    return ranges;
}

// Row and column are minimised separately: C1 and A5 give A1, which lies in neither.
ov::CellPosition TopLeftOf(std::span<const RangeRef> ranges) {
    if (ranges.empty())
        return {};
    return {std::ranges::min(ranges, {}, &RangeRef::firstRow).firstRow,
            std::ranges::min(ranges, {}, &RangeRef::firstColumn).firstColumn};
}
