/*
 * Turns the ranges and texts of a sheet's page setup into stored values. Each setter checks its
 * input before it changes anything, so a refused call leaves the earlier setting in place.
 */
#include "host/services/page_setup.h"

#include <utility>

namespace host {

HRESULT PageSetup::AddRowBreak(const RangeRef* range) {
    const std::optional<Area> area = AreaOf(range);
    if (!area)
        return E_INVALIDARG;
    // Only the first row counts: rows 4 to 9 give a break at 4, and a repeated break changes
    // nothing in the set.
    data_.rowBreaks.insert(area->firstRow);
    return S_OK;
}

HRESULT PageSetup::AddColumnBreak(const RangeRef* range) {
    const std::optional<Area> area = AreaOf(range);
    if (!area)
        return E_INVALIDARG;
    data_.columnBreaks.insert(area->firstColumn);
    return S_OK;
}

HRESULT PageSetup::SetPrintArea(RangeList* ranges) {
    std::optional<std::vector<Area>> areas = AreasOf(ranges);
    // An empty vector passes here and leaves no print area.
    return areas ? Assign(data_.printArea, std::move(*areas)) : E_INVALIDARG;
}

HRESULT PageSetup::SetPrintTitleRows(const RangeRef* range) {
    const std::optional<Area> area = AreaOf(range);
    return area ? Assign(data_.titleRows, area) : E_INVALIDARG;
}

HRESULT PageSetup::SetPrintTitleColumns(const RangeRef* range) {
    const std::optional<Area> area = AreaOf(range);
    return area ? Assign(data_.titleColumns, area) : E_INVALIDARG;
}

HRESULT PageSetup::SetText(std::u16string& section, const char16_t* text) {
    // Null is refused, while an empty text clears the section.
    return text ? Assign(section, text) : E_INVALIDARG;
}

}  // namespace host
