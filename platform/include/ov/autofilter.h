// The autofilter of a sheet.
#pragma once

#include <cstdint>

#include "nvo/tokens.h"
#include "ov/sheet.h"

namespace ov {

enum class FilterKind : uint32_t { None, Top, TopPercent, Bottom, BottomPercent, OneCondition, Or, And };
enum class FilterOperator : uint32_t { None, Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

}  // namespace ov

// What one column lets through. A condition without a value compares with a blank cell.
struct FilterCriteria {
    ov::FilterKind kind = ov::FilterKind::None;
    int32_t count = 0;  // of the top and bottom kinds
    ov::FilterOperator firstOperator = ov::FilterOperator::None;
    ov::FilterOperator secondOperator = ov::FilterOperator::None;
    const ExecToken* firstValue = nullptr;  // string tokens; they stay the caller's
    const ExecToken* secondValue = nullptr;
    uint32_t reserved[2] = {};
};

// A sheet's service ov::CalcSheetService::AutoFilter; made by _appcore_CreateObject.
struct IKAutoFilter : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("F1569152-8CE4-47CA-B700-C1DFE9E82C20");
    static constexpr IID kIid = MakeGuid("2EAEB10F-31B2-4947-93D0-0272F69F2737");

    virtual HRESULT SetRange(IKCalcSheet* sheet, const RangeRef* range) = 0;
    // `columnOffset` counts from the range's first column.
    virtual HRESULT SetCriteria(int columnOffset, const FilterCriteria* criteria) = 0;
};
