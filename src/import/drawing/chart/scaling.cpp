/*
 * Reads a scaling element into a plain Scaling and later sets it on an axis. Between the two steps
 * the values are independent of the page, so one Scaling can serve several axes.
 */
#include "import/drawing/chart/scaling.h"

#include <cmath>

#include "import/drawing/chart/chart_context.h"
#include "import/drawing/chart/chart_nodes.h"

namespace chart {
namespace {

// On a logarithmic scale the page gives the exponent.
std::optional<double> ReadBound(const RFNode& element, int32_t logBase) {
    // With base 10 the text 3 becomes 1000. Without a positive base the number is taken as it is.
    const double bound = logBase > 0 ? std::pow(logBase, NodeDouble(&element)) : NodeDouble(&element);
    // A power can overflow, as 10 to the 400th does. Such a bound counts as not given.
    return std::isfinite(bound) ? std::optional(bound) : std::nullopt;
}

}  // namespace

bool CrossesBetween(const RFNode& element) {
    return !EqualsNoCase(NodeText(&element), u"MidCategory");
}

Scaling ReadScaling(const RFNode& element) {
    Scaling scaling;
    // Read ahead of the loop because both bounds depend on it, wherever it stands among the
    // children.
    const int32_t logBase = NodeInt(element.FindChild(Xl::LogBase));
    scaling.logarithmic = logBase > 0;
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::CrossBetween)
            scaling.crossesBetween = CrossesBetween(child);
        else if (child.Id() == Xl::Maximum)
            scaling.maximum = ReadBound(child, logBase);
        else if (child.Id() == Xl::Minimum)
            scaling.minimum = ReadBound(child, logBase);
        else if (child.Id() == Xl::Orientation)
            scaling.reversed |= EqualsNoCase(NodeText(&child), u"MaxMin");
    }
    return scaling;
}

void ApplyScaling(const Scaling& scaling, IKChartAxis& axis) {
    // Only what the element gave is set; everything else on the axis stays as it was.
    if (scaling.crossesBetween)
        axis.SetCrossesBetween(ToVariantBool(*scaling.crossesBetween));
    if (scaling.logarithmic)
        axis.SetScaleType(ov::AxisScaleType::Logarithmic);
    if (scaling.minimum)
        axis.SetMinimum(*scaling.minimum);
    if (scaling.maximum)
        axis.SetMaximum(*scaling.maximum);
    if (scaling.reversed)
        axis.SetReversePlotOrder(VARIANT_TRUE);
}

}  // namespace chart
