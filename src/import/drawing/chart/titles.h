#pragma once

#include "import/dom/node.h"
#include "import/drawing/chart/chart_context.h"

namespace chart {

// A chart's title starts from the font of the chart area, an axis title from that of the axis' labels.
void ImportChartTitle(KChartImportContext& context, const RFNode& element);
void ImportAxisTitle(KChartImportContext& context, const RFNode& element, IKChartAxis& axis);

}  // namespace chart
