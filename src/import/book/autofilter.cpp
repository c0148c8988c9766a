// A sheet's autofilter, with the criteria that the page wrote as text.

#include "ov/autofilter.h"

#include "base/objects/host_objects.h"
#include "import/book/book_writer.h"
#include "import/context/exec_token_ptr.h"
#include "import/context/fetch.h"
#include "import/context/range_lists.h"

namespace {

using ov::FilterKind;
using ov::FilterOperator;

// The longer spellings come first.
constexpr std::pair<WStringView, FilterOperator> kOperators[] = {
    {u"!=", FilterOperator::NotEqual}, {u">=", FilterOperator::GreaterOrEqual}, {u"<=", FilterOperator::LessOrEqual},
    {u"=", FilterOperator::Equal},     {u">", FilterOperator::Greater},         {u"<", FilterOperator::Less},
};

// The joiners are tried in this order wherever they stand in the text, so a text with both is
// split at its first ",or," and the ",and," stays inside a value.
constexpr std::pair<WStringView, FilterKind> kJoiners[] = {{u",or,", FilterKind::Or}, {u",and,", FilterKind::And}};

// Owns the token of its value. The default, with no operator and no value, stands for a condition
// that is not there.
struct FilterCondition {
    FilterOperator comparison = FilterOperator::None;
    ExecTokenPtr value;
};

// What a column lets through, with the tokens that the host's record will point at.
struct Criteria {
    FilterKind kind = FilterKind::None;
    int32_t count = 0;
    FilterCondition first;
    FilterCondition second;
};

// ">=5" becomes GreaterOrEqual with "5", and a bare "abc" becomes Equal with "abc". Operands are
// passed on as strings, even when they look like numbers.
FilterCondition ParseFilterCondition(WStringView text) {
    if (text.empty())
        return {};
    for (const auto& [sign, comparison] : kOperators) {
        // The first match wins: if ">" were tried before ">=", the text ">=5" would compare with
        // "=5".
        if (text.starts_with(sign))
            return {comparison, ExecTokenPtr::OfString(WString(text.substr(sign.size())).c_str())};
    }
    return {FilterOperator::Equal, ExecTokenPtr::OfString(WString(text).c_str())};
}

// ">=5,and,<10" becomes And with the conditions ">=5" and "<10". Without a joiner the whole text
// is one condition.
Criteria ParseCustomCriteria(WStringView text) {
    for (const auto& [joiner, kind] : kJoiners) {
        if (const size_t at = text.find(joiner); at != WStringView::npos) {
            return {.kind = kind,
                    .first = ParseFilterCondition(text.substr(0, at)),
                    .second = ParseFilterCondition(text.substr(at + joiner.size()))};
        }
    }
    return {.kind = FilterKind::OneCondition, .first = ParseFilterCondition(text)};
}

// For "top" with "10%" the percent sign selects TopPercent, and _wtoi stops before it and gives
// 10. Blank and nonblank are Equal and NotEqual without a value. An unknown type gives the kind
// None, which WriteFilterColumn takes as no filter.
Criteria ParseCriteria(WStringView type, WStringView text) {
    const bool isPercent = text.ends_with(u'%');
    if (EqualsNoCase(type, u"top"))
        return {isPercent ? FilterKind::TopPercent : FilterKind::Top, _wtoi(text)};
    if (EqualsNoCase(type, u"bottom"))
        return {isPercent ? FilterKind::BottomPercent : FilterKind::Bottom, _wtoi(text)};
    if (EqualsNoCase(type, u"blank"))
        return {.kind = FilterKind::OneCondition, .first = {FilterOperator::Equal}};
    if (EqualsNoCase(type, u"nonblank"))
        return {.kind = FilterKind::OneCondition, .first = {FilterOperator::NotEqual}};
    return EqualsNoCase(type, u"custom") ? ParseCustomCriteria(text) : Criteria();
}

// True when the column holds rows back.
bool WriteFilterColumn(const SsAutoFilter& column, const RangeRef& range, IKAutoFilter& filter) {
    if (column.column < range.firstColumn || column.column > range.lastColumn)
        return false;
    const Criteria criteria = ParseCriteria(column.filter, column.value);
    if (criteria.kind == FilterKind::None)
        return false;
    // The record borrows the token pointers from criteria, which therefore has to stay alive until
    // SetCriteria returns.
    const FilterCriteria record{.kind = criteria.kind,
                                .count = criteria.count,
                                .firstOperator = criteria.first.comparison,
                                .secondOperator = criteria.second.comparison,
                                .firstValue = criteria.first.value.Get(),
                                .secondValue = criteria.second.value.Get()};
    // The host counts columns from the start of the filter range: in a range over columns 2 to 5,
    // column 4 is passed as 2.
    filter.SetCriteria(column.column - range.firstColumn, &record);
    return true;
}

}  // namespace

void KSsBookWriter::WriteAutoFilter(const SsSheet& sheet, int index) {
    const auto calcSheet = Fetch(calc_, &IKBookCalc::GetSheet, index);
    if (!calcSheet)
        return;
    const std::vector<RangeRef> ranges = ParseRangeList(*calc_, sheet.autoFilter->range, index);
    if (ranges.empty())
        return;
    const auto filter = EnsureService<IKAutoFilter>(*calcSheet, ov::CalcSheetService::AutoFilter);
    if (!filter)
        return;

    // Only the first range of the list is used. It is set ahead of the criteria, whose column
    // numbers are relative to it.
    filter->SetRange(calcSheet.Get(), &ranges.front());
    bool isFiltered = false;
    // The |= calls WriteFilterColumn for each column. A short-circuiting || would stop writing
    // criteria after the first column that filters.
    for (const SsAutoFilter& column : *sheet.autoFilter)
        isFiltered |= WriteFilterColumn(column, ranges.front(), *filter);
    // This is set to false too, when the range has a filter but no column holds rows back.
    calcSheet->SetFiltered(isFiltered);
}
