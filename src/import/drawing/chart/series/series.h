#pragma once

#include "import/dom/node.h"
#include "import/drawing/chart/chart_context.h"

namespace chart {

// Fills a host series, which already has the type of the graph being read, from its x:series element.
void ImportSeries(KChartImportContext& context, const RFNode& element, const KComPtr<IKChartSeries>& series);

}  // namespace chart
