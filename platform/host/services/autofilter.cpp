/*
 * Records a sheet's filter: SetRange fixes the filtered area, then SetCriteria stores the
 * conditions of one column at a time and is refused until there is an area.
 */
#include "host/services/autofilter.h"

namespace host {
namespace {

FilterCondition ConditionOf(ov::FilterOperator comparison, const ExecToken* value) {
    if (!IsStrToken(value))
        return {comparison, std::nullopt};
    return {comparison, msrGetStringResourceValue(value->string)};
}

}  // namespace

HRESULT AutoFilter::SetRange(IKCalcSheet* sheet, const RangeRef* range) {
    const std::optional<Area> area = AreaOf(range);
    if (!sheet || !area)
        return E_INVALIDARG;
    // Criteria are keyed by sheet column, so those of the former area would not fit the new one.
    columns_.clear();
    return Assign(area_, area);
}

HRESULT AutoFilter::SetCriteria(int columnOffset, const FilterCriteria* criteria) {
    // In an area of columns 2 to 5, offset 3 is stored under column 5 and offset 4 is refused.
    if (!area_ || !criteria || columnOffset < 0 || columnOffset > area_->lastColumn - area_->firstColumn)
        return E_INVALIDARG;
    columns_[area_->firstColumn + columnOffset] = {criteria->kind, criteria->count,
                                                   ConditionOf(criteria->firstOperator, criteria->firstValue),
                                                   ConditionOf(criteria->secondOperator, criteria->secondValue)};
    return S_OK;
}

}  // namespace host
