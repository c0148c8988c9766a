/*
 * Ties each list of page words to the code that stands for a word outside the list, so that an
 * importer turns element text into a code with one call of Find. The word arrays stay private to
 * this file, and each table is a span over its array plus the fallback code. Everything is
 * constexpr, so the tables are ready before any code runs and no initialisation order matters. The
 * tables are visible elsewhere only because the header declares them extern first; a constexpr
 * variable without such a declaration is local to its file.
 */
#include "import/drawing/chart/keywords.h"

namespace chart {

using namespace ov;

// Several words share a code where the host makes no difference: InsideLeft and OutsideLeft both
// give Left, and OutsideTop gives Above just as the word Above does.
constexpr Keyword<DataLabelPosition> kDataLabelPositionWords[] = {
    {u"Center", DataLabelPosition::Center},       {u"Above", DataLabelPosition::Above},
    {u"Below", DataLabelPosition::Below},         {u"Left", DataLabelPosition::Left},
    {u"Right", DataLabelPosition::Right},         {u"OutsideEnd", DataLabelPosition::OutsideEnd},
    {u"InsideEnd", DataLabelPosition::InsideEnd}, {u"InsideBase", DataLabelPosition::InsideBase},
    {u"BestFit", DataLabelPosition::BestFit},     {u"InsideLeft", DataLabelPosition::Left},
    {u"InsideRight", DataLabelPosition::Right},   {u"OutsideBase", DataLabelPosition::InsideBase},
    {u"OutsideLeft", DataLabelPosition::Left},    {u"OutsideRight", DataLabelPosition::Right},
    {u"OutsideTop", DataLabelPosition::Above},    {u"OutsideBottom", DataLabelPosition::Below},
};
// A position element with an unknown word still yields a position, Center, so a caller that wants
// to leave the label alone must not look the word up at all.
constexpr KeywordTable<DataLabelPosition> kDataLabelPositions = {kDataLabelPositionWords, DataLabelPosition::Center};

constexpr Keyword<ChartBlanks> kBlankCellPlottingWords[] = {
    {u"Zero", ChartBlanks::Zero},
    {u"Interpolated", ChartBlanks::Interpolated},
    {u"NotPlotted", ChartBlanks::NotPlotted},
};
// NotPlotted is both listed and the fallback. The entry makes a difference only to a call that
// brings its own fallback.
constexpr KeywordTable<ChartBlanks> kBlankCellPlotting = {kBlankCellPlottingWords, ChartBlanks::NotPlotted};

constexpr Keyword<ChartFontBackground> kFontBackgroundWords[] = {
    {u"Transparent", ChartFontBackground::Transparent},
    {u"Opaque", ChartFontBackground::Opaque},
};
// Automatic has no word in the list and is reached through the fallback alone, so the result does
// not tell an unknown word from an automatic background.
constexpr KeywordTable<ChartFontBackground> kFontBackgrounds = {kFontBackgroundWords, ChartFontBackground::Automatic};

constexpr Keyword<ChartLineStyle> kLineStyleWords[] = {
    {u"Dash", ChartLineStyle::Dash},
    {u"DashDot", ChartLineStyle::DashDot},
    {u"DashDotDot", ChartLineStyle::DashDotDot},
    {u"Dot", ChartLineStyle::Dot},
    {u"Grey25", ChartLineStyle::Grey25},
    {u"Grey50", ChartLineStyle::Grey50},
    {u"Grey75", ChartLineStyle::Grey75},
};
// Solid is not listed either. The word Solid arrives at its code the same way as an unknown word
// does.
constexpr KeywordTable<ChartLineStyle> kLineStyles = {kLineStyleWords, ChartLineStyle::Solid};

constexpr Keyword<MarkerStyle> kMarkerStyleWords[] = {
    {u"Square", MarkerStyle::Square}, {u"Diamond", MarkerStyle::Diamond}, {u"Triangle", MarkerStyle::Triangle},
    {u"X", MarkerStyle::X},           {u"Star", MarkerStyle::Star},       {u"Dot", MarkerStyle::Dot},
    {u"Dash", MarkerStyle::Dash},     {u"Circle", MarkerStyle::Circle},   {u"Plus", MarkerStyle::Plus},
};
// The word None is not listed, so it and a misspelt style both end as a marker without a symbol.
constexpr KeywordTable<MarkerStyle> kMarkerStyles = {kMarkerStyleWords, MarkerStyle::None};

// Both tile and frame give Picture, so the code alone no longer tells a repeated picture from a
// stretched one. A caller that needs the difference must look at the text again.
constexpr Keyword<FillKind> kFillTypeWords[] = {
    {u"pattern", FillKind::Pattern}, {u"gradient", FillKind::Gradient},
    {u"tile", FillKind::Picture},    {u"gradientRadial", FillKind::RadialGradient},
    {u"frame", FillKind::Picture},
};
// Any fill type that is not listed counts as a plain solid fill.
constexpr KeywordTable<FillKind> kFillTypes = {kFillTypeWords, FillKind::Solid};

constexpr Keyword<PieSplitType> kPieSplitTypeWords[] = {
    {u"Automatic", PieSplitType::Position}, {u"Position", PieSplitType::Position}, {u"Percent", PieSplitType::Percent},
    {u"Custom", PieSplitType::Custom},      {u"Value", PieSplitType::Value},
};
// Automatic has no split type of its own and shares Position with the fallback.
constexpr KeywordTable<PieSplitType> kPieSplitTypes = {kPieSplitTypeWords, PieSplitType::Position};

constexpr Keyword<ErrorBarInclude> kErrorBarDirectionWords[] = {
    {u"None", ErrorBarInclude::None},
    {u"Minus", ErrorBarInclude::Minus},
    {u"Plus", ErrorBarInclude::Plus},
    {u"Both", ErrorBarInclude::Both},
};
// An unknown direction gives None, which means no bars rather than bars on both sides.
constexpr KeywordTable<ErrorBarInclude> kErrorBarDirections = {kErrorBarDirectionWords, ErrorBarInclude::None};

constexpr Keyword<ErrorBarType> kErrorBarTypeWords[] = {
    {u"Custom", ErrorBarType::Custom},         {u"FixedValue", ErrorBarType::FixedValue},
    {u"Percentage", ErrorBarType::Percentage}, {u"StdDev", ErrorBarType::StandardDeviation},
    {u"StdErr", ErrorBarType::StandardError},
};
// The two statistical types are listed by their short words only: StdDev is found, while
// StandardDeviation written in full falls back to Custom.
constexpr KeywordTable<ErrorBarType> kErrorBarTypes = {kErrorBarTypeWords, ErrorBarType::Custom};

constexpr Keyword<AxisCrossing> kAxisCrossingWords[] = {
    {u"Maximum", AxisCrossing::Maximum},
    {u"Minimum", AxisCrossing::Minimum},
};
// Only the two ends of the axis have words here. Everything else means that the crossing is
// Automatic.
constexpr KeywordTable<AxisCrossing> kAxisCrossings = {kAxisCrossingWords, AxisCrossing::Automatic};

constexpr Keyword<TimeUnit> kTimeUnitWords[] = {
    {u"Days", TimeUnit::Days},
    {u"Months", TimeUnit::Months},
    {u"Years", TimeUnit::Years},
};
constexpr KeywordTable<TimeUnit> kTimeUnits = {kTimeUnitWords, TimeUnit::Days};

// The lower-case none beside capitalised words has no effect on the result, because Find ignores
// case.
constexpr Keyword<TickMark> kTickMarkWords[] = {
    {u"none", TickMark::None},
    {u"Inside", TickMark::Inside},
    {u"Outside", TickMark::Outside},
    {u"Cross", TickMark::Cross},
};
constexpr KeywordTable<TickMark> kTickMarks = {kTickMarkWords, TickMark::None};

constexpr Keyword<TickLabelPosition> kTickLabelPositionWords[] = {
    {u"none", TickLabelPosition::None},
    {u"Low", TickLabelPosition::Low},
    {u"High", TickLabelPosition::High},
    {u"NextTo", TickLabelPosition::NextToAxis},
};
// The fallback hides the tick labels instead of placing them next to the axis, so look up only the
// text of an element that is really there.
constexpr KeywordTable<TickLabelPosition> kTickLabelPositions = {kTickLabelPositionWords, TickLabelPosition::None};

constexpr Keyword<DisplayUnit> kDisplayUnitWords[] = {
    {u"none", DisplayUnit::None},
    {u"Hundreds", DisplayUnit::Hundreds},
    {u"Thousands", DisplayUnit::Thousands},
    {u"TenThousands", DisplayUnit::TenThousands},
    {u"HundredThousands", DisplayUnit::HundredThousands},
    {u"Millions", DisplayUnit::Millions},
    {u"TenMillions", DisplayUnit::TenMillions},
    {u"HundredMillions", DisplayUnit::HundredMillions},
    {u"Billions", DisplayUnit::Billions},
    {u"Trillions", DisplayUnit::Trillions},
};
// With None as the fallback, an unknown unit leaves the numbers undivided instead of scaling them
// by a wrong factor.
constexpr KeywordTable<DisplayUnit> kDisplayUnits = {kDisplayUnitWords, DisplayUnit::None};

// The text is compared as a whole and not parsed as a pair of numbers: ".5,.5" is found and gives
// Center, but "0.5,0.5" is not and gives TopLeft.
constexpr Keyword<FocusPosition> kFocusPositionWords[] = {
    {u"", FocusPosition::TopLeft},        {u"1", FocusPosition::TopRight},   {u",1", FocusPosition::BottomLeft},
    {u"1,1", FocusPosition::BottomRight}, {u".5,.5", FocusPosition::Center},
};
constexpr KeywordTable<FocusPosition> kFocusPositions = {kFocusPositionWords, FocusPosition::TopLeft};

constexpr Keyword<Focus> kFocusValueWords[] = {
    {u"0", Focus::Zero},
    {u"50%", Focus::Half},
    {u"-50%", Focus::MinusHalf},
    {u"100%", Focus::Full},
};
// The percent sign is part of the word. Both "50" and "25%" are unlisted and so give Full, not
// Half or the nearest step.
constexpr KeywordTable<Focus> kFocusValues = {kFocusValueWords, Focus::Full};

constexpr Keyword<TrendlineType> kTrendlineTypeWords[] = {
    {u"Exponential", TrendlineType::Exponential}, {u"Linear", TrendlineType::Linear},
    {u"Logarithmic", TrendlineType::Logarithmic}, {u"MovingAverage", TrendlineType::MovingAverage},
    {u"Polynomial", TrendlineType::Polynomial},   {u"Power", TrendlineType::Power},
};
constexpr KeywordTable<TrendlineType> kTrendlineTypes = {kTrendlineTypeWords, TrendlineType::Linear};

// Automatic and TimeScale are kinds of category axis and collapse into Category here.
// kCategoryAxisTypes reads the same words and keeps them apart, so a time axis needs both lookups:
// TimeScale gives AxisType::Category here and AxisCategoryType::TimeScale there.
constexpr Keyword<AxisType> kAxisTypeWords[] = {
    {u"Value", AxisType::Value},        {u"Series", AxisType::Series},      {u"Category", AxisType::Category},
    {u"Automatic", AxisType::Category}, {u"TimeScale", AxisType::Category},
};
constexpr KeywordTable<AxisType> kAxisTypes = {kAxisTypeWords, AxisType::Category};

constexpr Keyword<AxisCategoryType> kCategoryAxisTypeWords[] = {
    {u"Automatic", AxisCategoryType::Automatic},
    {u"TimeScale", AxisCategoryType::TimeScale},
    {u"Category", AxisCategoryType::Category},
};
// Unlike kAxisTypes, this table falls back to Automatic, which is a code of its own here.
constexpr KeywordTable<AxisCategoryType> kCategoryAxisTypes = {kCategoryAxisTypeWords, AxisCategoryType::Automatic};

// The codes are the separator characters themselves, as views of string literals that live as long
// as the program.
constexpr Keyword<WStringView> kLabelSeparatorWords[] = {
    {u"Comma", u","},
    {u"Newline", u"\n"},
    {u"Space", u" "},
};
// A separator may also be free text. The label import therefore passes the text as its own
// fallback: Comma becomes ",", while " - " stays as it is.
constexpr KeywordTable<WStringView> kLabelSeparators = {kLabelSeparatorWords, u""};

// In twips.
constexpr Keyword<int32_t> kBorderWeightWords[] = {
    {u"Hairline", 0},
    {u"Narrow", 15},
    {u"Medium", 30},
    {u"Wide", 45},
};
// A twip is a twentieth of a point, so Narrow is 0.75 pt, Medium 1.5 pt and Wide 2.25 pt. An
// unknown weight gives 0, the same as Hairline.
constexpr KeywordTable<int32_t> kBorderWeights = {kBorderWeightWords, 0};

constexpr Keyword<int32_t> kColorIndexWords[] = {
    {u"Automatic", ChartColorIndex::kAutomatic},
    {u"None", ChartColorIndex::kNone},
    {u"Neutral", ChartColorIndex::kNeutral},
};
// Numeric indexes are not handled here: the text "7" would give kAutomatic. Callers must test for
// a number before they look for a word, as the marker import does.
constexpr KeywordTable<int32_t> kColorIndexKeywords = {kColorIndexWords, ChartColorIndex::kAutomatic};

// The corner is the upper right one. Only top sets the third member, so a legend at the top is
// laid out in one row and the others keep the default of false.
constexpr Keyword<LegendPosition> kLegendPositionWords[] = {
    {u"right", {LegendPlacementX::Right, LegendPlacementY::Center}},
    {u"bottom", {LegendPlacementX::Center, LegendPlacementY::Bottom}},
    {u"corner", {LegendPlacementX::Right, LegendPlacementY::Top}},
    {u"left", {LegendPlacementX::Left, LegendPlacementY::Center}},
    {u"top", {LegendPlacementX::Center, LegendPlacementY::Top, true}},
};
// The fallback is whatever stands first in the array, now right. Putting another entry first would
// change where a legend with an unknown position goes.
constexpr KeywordTable<LegendPosition> kLegendPositions = {kLegendPositionWords, kLegendPositionWords[0].code};

}  // namespace chart
