/*
 * Reads a series' error bars and trendlines from their elements into the host. Both importers
 * first have the host make its object, give up quietly when there is none, and then copy the
 * children one setting at a time. The type decides how the element's one value is used: as an
 * amount, as custom values, as an order or as a period.
 */
#include "import/drawing/chart/series/statistics.h"

#include "import/drawing/chart/chart_context.h"
#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"

namespace chart {
namespace {

using ov::ErrorBarDirection;
using ov::ErrorBarSide;

// Custom values go to one side at a time: X with a Plus child gives XPlus, and X without one gives
// XMinus.
ErrorBarSide SideOf(ErrorBarDirection direction, bool isPlus) {
    if (direction == ErrorBarDirection::X)
        return isPlus ? ErrorBarSide::XPlus : ErrorBarSide::XMinus;
    return isPlus ? ErrorBarSide::YPlus : ErrorBarSide::YMinus;
}

// The one value of a trendline is the order of a polynomial and the period of a moving average.
void ImportTrendlineType(const RFNode& element, IKTrendline& trendline) {
    const ov::TrendlineType type = kTrendlineTypes.Find(NodeText(element.FindChild(Xl::Type)));
    const RFNode* value = element.FindChild(Xl::Value);
    trendline.SetType(type);
    // A value of 3 on a moving average is written as both order and period, while a polynomial
    // sets its order even when the value is missing.
    if (value || type == ov::TrendlineType::Polynomial)
        trendline.SetOrder(NodeInt(value));
    if (type == ov::TrendlineType::MovingAverage)
        trendline.SetPeriod(NodeInt(value));
}

}  // namespace

void ImportErrorBars(const RFNode& element, const KComPtr<IKChartSeries>& series) {
    series->SetHasErrorBars(VARIANT_TRUE);
    const auto bars = Fetch(series, &IKChartSeries::GetErrorBars);
    if (!bars)
        return;
    // Everything but X, a missing orientation included, counts as Y.
    const bool alongX = EqualsNoCase(NodeText(element.FindChild(Xl::Orientation)), u"X");
    const ErrorBarDirection direction = alongX ? ErrorBarDirection::X : ErrorBarDirection::Y;
    const ov::ErrorBarType type = kErrorBarTypes.Find(NodeText(element.FindChild(Xl::ErrorType)));
    bars->SetInclude(direction, kErrorBarDirections.Find(NodeText(element.FindChild(Xl::BarType))));
    bars->SetType(direction, type);

    const RFNode* value = element.FindChild(Xl::Value);
    if (type == ov::ErrorBarType::Custom) {
        // Custom values are passed on as text. An empty one leaves the host's values alone, and
        // the test also keeps a null node from being dereferenced.
        if (!NodeText(value).empty())
            bars->SetCustomValues(SideOf(direction, element.FindChild(Xl::Plus)), GetNodeText(value)->CStr());
    } else if (type != ov::ErrorBarType::StandardError) {
        // A standard error gets no amount, even if the element has a value.
        bars->SetAmount(direction, NodeDouble(value));
    }
    if (const RFNode* line = element.FindChild(Xl::Line))
        BorderFormat(*line).ApplyTo(Fetch(bars, &IKErrorBars::GetBorder, direction));
}

void ImportTrendline(const RFNode& element, const KComPtr<IKChartSeries>& series) {
    const auto trendline = Fetch(Fetch(series, &IKChartSeries::GetTrendlines), &IKTrendlines::Add);
    if (!trendline)
        return;
    ImportTrendlineType(element, *trendline);
    if (const RFNode* backward = element.FindChild(Xl::Backward))
        trendline->SetBackward(NodeDouble(backward));
    if (const RFNode* forward = element.FindChild(Xl::Forward))
        trendline->SetForward(NodeDouble(forward));
    ImportBorder(element.FindChild(Xl::Line), trendline);

    const RFNode* intercept = element.FindChild(Xl::Intercept);
    trendline->SetIntercept(NodeDouble(intercept));
    // The flag follows the value so that it has the last word: without an intercept child the
    // intercept is automatic.
    trendline->SetInterceptAuto(ToVariantBool(!intercept));
    // The mere presence of these children counts; their text is not read.
    trendline->SetDisplayEquation(ToVariantBool(element.FindChild(Xl::DisplayEq)));
    trendline->SetDisplayRSquared(ToVariantBool(element.FindChild(Xl::DisplayRsqr)));
    trendline->SetShown(VARIANT_TRUE);

    const WString name(NodeText(element.FindChild(Xl::Name)));
    if (!name.empty())
        trendline->SetName(name.c_str());
    trendline->SetNameAuto(ToVariantBool(name.empty()));
}

}  // namespace chart
