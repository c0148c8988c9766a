#pragma once

#include <optional>

#include "import/context/write_context.h"
#include "import/dom/node.h"
#include "ov/chart_series.h"

namespace chart {

// An x:marker element, read once for any number of points.
class MarkerFormat {
public:
    MarkerFormat(const RFNode& element, const KSsWriteContext& context);
    void ApplyTo(const KComPtr<IKChartPoint>& point) const;

    // What the x:border or the x:interior of a marker says. The host takes the two forms in different byte orders.
    struct Color {
        bool automatic = false;
        std::optional<ov::ChartArgb> fromPalette;
        std::optional<ov::ChartAbgr> written;
    };

private:
    Color border_;
    Color fill_;
    std::optional<int32_t> size_;
    std::optional<ov::MarkerStyle> style_;
};

}  // namespace chart
