#pragma once

#include <map>
#include <vector>

#include "import/dom/node.h"
#include "import/drawing/chart/chart_context.h"

namespace chart {

// The axes of one plot area. A page does not say which are secondary: that follows from their order.
class PlotAxes {
public:
    PlotAxes(KChartImportContext& context, const RFNode& plotArea);

    // The axes that a graph is drawn on.
    ov::AxisGroupId GroupOfGraph(const RFNode& graph) const;

    void ImportAxis(const RFNode& element);

    // After the last axis: tells each axis where the one that crosses it does so.
    void LinkCrossingAxes() const;

private:
    struct Slot {
        const RFNode* element;
        int32_t scaleId;
        ov::AxisType type;
        ov::AxisGroupId group = ov::AxisGroupId::Primary;
    };

    struct Crossing {
        int32_t crossedAxisId = 0;
        ov::AxisCrossing position = ov::AxisCrossing::Automatic;
    };

    ov::AxisGroupId GroupOfAxis(const RFNode& element) const;
    ov::AxisType HostTypeOf(const RFNode& element) const;
    void ImportAxisChild(const RFNode& child, const KComPtr<IKChartAxis>& axis);

    KChartImportContext& context_;
    // The first four axes that have a scale id; any other is primary.
    std::vector<Slot> slots_;
    std::map<int32_t, KComPtr<IKChartAxis>> axesById_;
    std::vector<Crossing> crossings_;
};

}  // namespace chart
