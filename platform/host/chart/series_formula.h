// The formula that ties a series to its cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host::chart {

// Each text is a formula with its "=", or empty.
struct SeriesReferences {
    std::u16string name;
    std::u16string categories;
    std::u16string values;
    std::u16string bubbleSizes;
};

// =SERIES("name","categories","values","sizes"). The texts are quoted because they may hold commas of their own.
std::u16string BuildSeriesFormula(const SeriesReferences& references);
std::optional<SeriesReferences> ParseSeriesFormula(std::u16string_view formula);

// The cells of each reference and one for each constant, but no more than a series can show.
int32_t CountPoints(std::u16string_view values);

}  // namespace host::chart
