// From a page's x:webchart to a chart of the host.
#pragma once

#include "import/context/write_context.h"
#include "import/dom/node.h"
#include "ov/chart.h"

namespace chart {

struct HostChart {
    KComPtr<IKChart> chart;
    // What the chart's shape holds.
    KComPtr<IKChartFrame> frame;
};

// An empty chart for the sheet, in the book's colours. Both parts are null when the host makes none.
HostChart CreateHostChart(KSsWriteContext& context, IKSheet& sheet);

}  // namespace chart

// Fills the chart from the x:webchart that the shape's client data holds, or that the shape itself is.
// Whatever the host does not offer is left out.
void ImportWebChart(const RFNode& shape, IKChart& chart, KSsWriteContext& context);
