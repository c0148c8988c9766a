// The words of a web chart, and the host's code for each.
#pragma once

#include <span>

#include "base/text/text.h"
#include "ov/chart_codes.h"

namespace chart {

// One word and its code. Code may be an enum, a number, a text view or a small struct, as long as
// Find can return it by value.
template <class Code>
struct Keyword {
    // A view, not a copy: the characters must outlive the table, as string literals do.
    WStringView text;
    Code code;
};

// A list of words with the code for anything that is not in it.
template <class Code>
struct KeywordTable {
    // Without regard to case.
    Code Find(WStringView text, Code otherwise) const {
        // A linear search in which the first match wins, so of two words that differ only in case
        // the second would never be found.
        for (const Keyword<Code>& keyword : keywords) {
            if (EqualsNoCase(keyword.text, text))
                return keyword.code;
        }
        return otherwise;
    }
    // The result does not show whether the word was listed. Use the other form with a distinct
    // value where that matters.
    Code Find(WStringView text) const { return Find(text, fallback); }

    // Does not own the entries, so the array behind it needs static storage.
    std::span<const Keyword<Code>> keywords;
    Code fallback;
};

enum class FillKind { Solid, Gradient, RadialGradient, Pattern, Picture };
// Where a radial gradient starts. The corners are the variants of ov::GradientStyle::FromCorner.
enum class FocusPosition { TopLeft, TopRight, BottomLeft, BottomRight, Center };
// How far along a linear gradient its second colour is reached.
enum class Focus { MinusHalf, Zero, Half, Full };

// Both directions of the legend's place, found through a single word.
struct LegendPosition {
    ov::LegendPlacementX x;
    ov::LegendPlacementY y;
    bool inOneRow = false;
};

// These declarations give the constexpr definitions external linkage; a table that lacks one here
// cannot be linked from other files.
extern const KeywordTable<ov::DataLabelPosition> kDataLabelPositions;
extern const KeywordTable<WStringView> kLabelSeparators;
extern const KeywordTable<ov::ChartBlanks> kBlankCellPlotting;
extern const KeywordTable<ov::ChartFontBackground> kFontBackgrounds;
extern const KeywordTable<int32_t> kBorderWeights;
extern const KeywordTable<ov::ChartLineStyle> kLineStyles;
extern const KeywordTable<ov::MarkerStyle> kMarkerStyles;
extern const KeywordTable<FillKind> kFillTypes;
extern const KeywordTable<int32_t> kColorIndexKeywords;
extern const KeywordTable<ov::PieSplitType> kPieSplitTypes;
extern const KeywordTable<ov::ErrorBarInclude> kErrorBarDirections;
extern const KeywordTable<ov::ErrorBarType> kErrorBarTypes;
extern const KeywordTable<ov::AxisCrossing> kAxisCrossings;
extern const KeywordTable<ov::TimeUnit> kTimeUnits;
extern const KeywordTable<ov::TickMark> kTickMarks;
extern const KeywordTable<ov::TickLabelPosition> kTickLabelPositions;
extern const KeywordTable<ov::DisplayUnit> kDisplayUnits;
extern const KeywordTable<FocusPosition> kFocusPositions;
extern const KeywordTable<Focus> kFocusValues;
extern const KeywordTable<LegendPosition> kLegendPositions;
extern const KeywordTable<ov::TrendlineType> kTrendlineTypes;
extern const KeywordTable<ov::AxisType> kAxisTypes;
extern const KeywordTable<ov::AxisCategoryType> kCategoryAxisTypes;

}  // namespace chart
