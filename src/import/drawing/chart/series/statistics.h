// What a series shows beside its values: error bars and trendlines.
#pragma once

#include "import/dom/node.h"
#include "ov/chart_series.h"

namespace chart {

void ImportErrorBars(const RFNode& element, const KComPtr<IKChartSeries>& series);
void ImportTrendline(const RFNode& element, const KComPtr<IKChartSeries>& series);

}  // namespace chart
