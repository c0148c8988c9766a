#pragma once

#include "import/dom/node.h"
#include "import/drawing/chart/chart_context.h"

namespace chart {

// The x:datalabels of one series: the common settings, then those of single points.
void ImportSeriesDataLabels(KChartImportContext& context, const RFNode& element, const KComPtr<IKChartSeries>& series);

// An x:labelcontentex element, which only says what the labels show.
void ApplyLabelContent(const RFNode& element, const KComPtr<IKChartSeries>& series);

// The x:datalabels and the x:labelcontentex of a graph go to every series that the chart has so far.
void ImportGraphDataLabels(KChartImportContext& context, const RFNode& element);
void ImportGraphLabelContent(KChartImportContext& context, const RFNode& element);

// After those, the labels that the graph's own series have take precedence again.
void ImportGraphSeriesLabels(KChartImportContext& context, const RFNode& graph);

}  // namespace chart
