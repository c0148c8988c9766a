#pragma once

#include "import/dom/node.h"
#include "import/drawing/chart/chart_context.h"

namespace chart {

// An x:graph element: the series of one type, and the options of the chart group that they form.
void ImportGraph(KChartImportContext& context, const RFNode& element, ov::AxisGroupId axisGroup);

}  // namespace chart
