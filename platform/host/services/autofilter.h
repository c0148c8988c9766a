/*
 * Holds the area of a sheet's filter and the conditions of its columns, set through IKAutoFilter
 * and read back through the const getters.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/book/area.h"
#include "host/object.h"
#include "ov/autofilter.h"

namespace host {

struct FilterCondition {
    ov::FilterOperator comparison = ov::FilterOperator::None;
    std::optional<std::u16string> value;  // nothing: a blank cell
};

struct ColumnFilter {
    ov::FilterKind kind = ov::FilterKind::None;
    int count = 0;
    FilterCondition first, second;
};

class AutoFilter : public Implements<IKAutoFilter> {
public:
    const std::optional<Area>& Range() const { return area_; }
    // By column of the sheet.
    const std::map<int, ColumnFilter>& Columns() const { return columns_; }

    // Drops all criteria on success, so it must come before SetCriteria; a refused range leaves
    // both as they were.
    HRESULT SetRange(IKCalcSheet* sheet, const RangeRef* range) override;
    HRESULT SetCriteria(int columnOffset, const FilterCriteria* criteria) override;

private:
    std::optional<Area> area_;
    // At most one entry for a column, and none for a column without criteria.
    std::map<int, ColumnFilter> columns_;
};

}  // namespace host
