/*
 * Converts between the filter's ranges and Area, whose bounds are zero-based and inclusive. An
 * incoming range first has its whole-row and whole-column markers resolved and is then checked
 * against the sheet's size, so a caller gets a valid Area or nothing. RangeOf goes the other way
 * and checks nothing.
 */
#include "host/book/area.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

// Only a pair with both markers is resolved: for rows it becomes 0 to 1048575. Any other pair
// passes unchanged, for IsValid to judge.
std::pair<int, int> ResolvePair(int first, int last, int count) {
    if (first == RangeRef::kWholeFirst && last == RangeRef::kWholeLast)
        return {0, count - 1};
    return {first, last};
}

}  // namespace

// Sharing a single cell is enough: rows 0 to 2 meet rows 2 to 5.
bool Area::Meets(const Area& other) const {
    return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn &&
           other.firstColumn <= lastColumn;
}

Area Area::Including(const Area& other) const {
    return {std::min(firstRow, other.firstRow), std::min(firstColumn, other.firstColumn),
            std::max(lastRow, other.lastRow), std::max(lastColumn, other.lastColumn)};
}

std::optional<Area> AreaOf(const RangeRef* range) {
    if (!range)
        return std::nullopt;
    const auto [firstRow, lastRow] = ResolvePair(range->firstRow, range->lastRow, kRowCount);
    const auto [firstColumn, lastColumn] = ResolvePair(range->firstColumn, range->lastColumn, kColumnCount);
    const Area area{firstRow, firstColumn, lastRow, lastColumn};
    return area.IsValid() ? std::optional(area) : std::nullopt;
}

// One range that is off the sheet voids the whole list.
std::optional<std::vector<Area>> AreasOf(const RangeRef* ranges, int count) {
    if (!ranges || count <= 0)
        return std::nullopt;
    std::vector<Area> areas;
    for (int index = 0; index < count; ++index) {
        const std::optional<Area> area = AreaOf(&ranges[index]);
        if (!area)
            return std::nullopt;
        areas.push_back(*area);
    }
    return areas;
}

// Unlike the overload above, a list without ranges gives an empty vector here, not nothing.
std::optional<std::vector<Area>> AreasOf(RangeList* ranges) {
    if (!ranges)
        return std::nullopt;
    std::vector<Area> areas;
    for (int index = 0; index < ranges->Count(); ++index) {
        RangeRef range;
        ranges->GetAt(index, &range);
        const std::optional<Area> area = AreaOf(&range);
        if (!area)
            return std::nullopt;
        areas.push_back(*area);
    }
    return areas;
}

RangeRef RangeOf(int sheet, const Area& area) {
    return {&kLimits, sheet, sheet, area.firstRow, area.lastRow, area.firstColumn, area.lastColumn};
}

}  // namespace host
