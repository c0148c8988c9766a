#pragma once

#include <optional>

#include "import/dom/node.h"
#include "ov/chart_axes.h"

namespace chart {

// What an x:scaling element says of the axes that name it.
struct Scaling {
    std::optional<bool> crossesBetween;
    std::optional<double> minimum;
    std::optional<double> maximum;
    bool logarithmic = false;
    bool reversed = false;
};

// An x:crossbetween element, of a scaling or of an axis. False when the outer categories lie on the plot's edges.
bool CrossesBetween(const RFNode& element);

Scaling ReadScaling(const RFNode& element);
void ApplyScaling(const Scaling& scaling, IKChartAxis& axis);

}  // namespace chart
