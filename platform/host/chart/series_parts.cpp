/*
 * Translates the settings of a series' parts into keys and words, and makes its points and
 * trendlines when they are asked for. Marker, Point and Trendline are known in this file alone, so
 * the header stores trendlines as the general Part and the methods here supply the real type.
 * Error bar settings go first to the child for their direction and are stored there.
 */
#include "host/chart/series_parts.h"

namespace host::chart {
namespace {

using namespace ov;

// Add refuses the 33rd trendline with E_FAIL.
constexpr size_t kMaxTrendlines = 32;

constexpr Word<MarkerStyle> kMarkerStyles[] = {
    {MarkerStyle::None, "none"},         {MarkerStyle::Square, "square"}, {MarkerStyle::Diamond, "diamond"},
    {MarkerStyle::Triangle, "triangle"}, {MarkerStyle::X, "x"},           {MarkerStyle::Star, "star"},
    {MarkerStyle::Dot, "dot"},           {MarkerStyle::Dash, "dash"},     {MarkerStyle::Circle, "circle"},
    {MarkerStyle::Plus, "plus"},
};

constexpr Word<DataLabelPosition> kLabelPositions[] = {
    {DataLabelPosition::Above, "above"},          {DataLabelPosition::Below, "below"},
    {DataLabelPosition::Center, "center"},        {DataLabelPosition::Left, "left"},
    {DataLabelPosition::Right, "right"},          {DataLabelPosition::OutsideEnd, "outside end"},
    {DataLabelPosition::InsideEnd, "inside end"}, {DataLabelPosition::InsideBase, "inside base"},
    {DataLabelPosition::BestFit, "best fit"},
};

constexpr Word<ErrorBarInclude> kErrorBarIncludes[] = {{ErrorBarInclude::None, "none"},
                                                       {ErrorBarInclude::Plus, "plus"},
                                                       {ErrorBarInclude::Minus, "minus"},
                                                       {ErrorBarInclude::Both, "both"}};

constexpr Word<ErrorBarType> kErrorBarTypes[] = {{ErrorBarType::StandardDeviation, "standard deviation"},
                                                 {ErrorBarType::Custom, "custom"},
                                                 {ErrorBarType::FixedValue, "fixed value"},
                                                 {ErrorBarType::Percentage, "percentage"},
                                                 {ErrorBarType::StandardError, "standard error"}};

constexpr Word<TrendlineType> kTrendlineTypes[] = {
    {TrendlineType::Logarithmic, "logarithmic"},
    {TrendlineType::Linear, "linear"},
    {TrendlineType::MovingAverage, "moving average"},
    {TrendlineType::Polynomial, "polynomial"},
    {TrendlineType::Power, "power"},
    {TrendlineType::Exponential, "exponential"},
};

// Swaps the red and blue bytes and leaves alpha and green where they are. 0xFF332211 keeps
// 0xFF002200, gains red 0x11 shifted up to 0x00110000 and blue 0x33 at the bottom, and becomes
// 0xFF112233.
ChartArgb ToArgb(ChartAbgr color) {
    return {(color.word & 0xFF00FF00) | uint32_t{GetRValue(color.word)} << 16 | GetBValue(color.word)};
}

// The two Rgb setters convert their colour and then use the Argb ones, so both byte orders end up
// in one form under one key. The word "automatic" shares that key with the colour, so the JSON
// needs no separate flag.
class Marker final : public ChartObject<IKMarkerFormat> {
public:
    using ChartObject::ChartObject;

    HRESULT SetMarkerStyle(MarkerStyle style) override { return SetKeyword("style", style, kMarkerStyles); }
    HRESULT SetBorderRgb(ChartAbgr color) override { return SetBorderColor(ToArgb(color)); }
    HRESULT SetFillRgb(ChartAbgr color) override { return SetFillColor(ToArgb(color)); }
    // Takes twips, of which 20 make a point: 140 twips are 7 points.
    HRESULT SetMarkerSize(int32_t twips) override { return SetPoints("size", twips); }
    // Switching off stores nothing and still succeeds. A colour takes the place of "automatic"
    // through its own setter.
    HRESULT SetBorderAuto(VARIANT_BOOL on) override { return on ? SetWord(kLineColor, "automatic") : S_OK; }
    HRESULT SetFillAuto(VARIANT_BOOL on) override { return on ? SetWord(kFillColor, "automatic") : S_OK; }
    HRESULT SetBorderColor(ChartArgb color) override { return SetArgb(kLineColor, color); }
    HRESULT SetFillColor(ChartArgb color) override { return SetArgb(kFillColor, color); }

private:
    static constexpr char kLineColor[] = "line_color";
    static constexpr char kFillColor[] = "fill_color";
};

// A point is a fill with a few settings of its own. Its marker is a child under the key "marker",
// separate from the fill of the point itself.
class Point final : public Fill<IKChartPoint> {
public:
    using Fill::Fill;

    HRESULT GetMarkerFormat(IKMarkerFormat** marker) override { return HandOut(&Child<Marker>("marker"), marker); }
    HRESULT SetExplosion(int32_t percent) override { return SetNumber("explosion", percent); }
    HRESULT SetSecondaryPlot(VARIANT_BOOL on) override { return SetFlag("in_second_plot", on); }
    HRESULT SetBubble3D(VARIANT_BOOL on) override { return SetFlag("bubble_3d", on); }
};

// The setters do not depend on one another, so type, order and period may come in any sequence.
// Unlike a marker's colours, the intercept and the name have keys apart from their automatic
// flags, so a value and its flag can stand side by side.
class Trendline final : public Lines<IKTrendline> {
public:
    using Lines::Lines;

    HRESULT SetType(TrendlineType type) override { return SetKeyword("type", type, kTrendlineTypes); }
    HRESULT SetBackward(double periods) override { return SetNumber("backward", periods); }
    HRESULT SetForward(double periods) override { return SetNumber("forward", periods); }
    HRESULT SetOrder(int32_t order) override { return SetNumber("order", order); }
    HRESULT SetPeriod(int32_t period) override { return SetNumber("period", period); }
    HRESULT SetIntercept(double value) override { return SetNumber("intercept", value); }
    HRESULT SetInterceptAuto(VARIANT_BOOL on) override { return SetFlag("automatic_intercept", on); }
    HRESULT SetDisplayEquation(VARIANT_BOOL show) override { return SetFlag("show_equation", show); }
    HRESULT SetDisplayRSquared(VARIANT_BOOL show) override { return SetFlag("show_r_squared", show); }
    HRESULT SetShown(VARIANT_BOOL shown) override { return SetFlag("visible", shown); }
    HRESULT SetName(const char16_t* name) override { return SetString("name", name); }
    HRESULT SetNameAuto(VARIANT_BOOL on) override { return SetFlag("automatic_name", on); }
};

}  // namespace

// The current count goes along as the limit for the index, so it has to be set before points are
// asked for.
HRESULT Points::GetItem(int32_t index, IKChartPoint** point) {
    return HandOut(items_.Item<Point>(index, count, GetOwner()), point);
}

HRESULT DataLabel::SetPosition(DataLabelPosition position) {
    return SetKeyword("position", position, kLabelPositions);
}

// The common settings go straight into the labels' own object, beside the list of single labels.
// Points uses the key "points" as well, so the two must not be written into the same JSON object.
void DataLabels::WriteFields(JsonWriter& json) const {
    common_.WriteFields(json);
    items_.Write(json, "points");
}

HRESULT ErrorBars::SetInclude(ErrorBarDirection direction, ErrorBarInclude include) {
    return Along(direction).SetKeyword("include", include, kErrorBarIncludes);
}

HRESULT ErrorBars::SetType(ErrorBarDirection direction, ErrorBarType type) {
    return Along(direction).SetKeyword("type", type, kErrorBarTypes);
}

// Splits the side into a direction and a sign. XMinus makes isX true and isPlus false, so the text
// goes to the x child as "minus_values". The length limit is that of a formula, as the values may
// be one.
HRESULT ErrorBars::SetCustomValues(ErrorBarSide side, const char16_t* values) {
    const bool isX = side == ErrorBarSide::XPlus || side == ErrorBarSide::XMinus;
    const bool isPlus = side == ErrorBarSide::XPlus || side == ErrorBarSide::YPlus;
    return Along(isX ? ErrorBarDirection::X : ErrorBarDirection::Y)
        .SetString(isPlus ? "plus_values" : "minus_values", values, kMaxFormulaLength);
}

HRESULT Trendlines::Add(IKTrendline** trendline) {
    *trendline = nullptr;
    // The caller's pointer is already null here, so a refused call does not leave an old value in
    // it.
    if (lines_.size() == kMaxTrendlines)
        return E_FAIL;
    lines_.push_back(std::make_unique<Trendline>(GetOwner()));
    // The cast holds because Add is the one place that fills lines_, and it puts in nothing but
    // Trendline objects. Storing another kind of Part there would break it.
    return HandOut(static_cast<Trendline*>(lines_.back().get()), trendline);
}

// Writes the trendlines in the order in which they were added, each as an object of its own.
void Trendlines::WriteFields(JsonWriter& json) const {
    json.List("trendlines", lines_, [&](const auto& line) { json.Object([&] { line->WriteFields(json); }); });
}

}  // namespace host::chart
