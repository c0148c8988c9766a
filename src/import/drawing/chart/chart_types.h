#pragma once

#include "base/text/text.h"
#include "ov/chart_codes.h"

namespace chart {

struct GraphType {
    ov::ChartType type = ov::ChartType::Column;
    uint32_t subtype = ov::ChartSubtype::kPlain;

    bool operator==(const GraphType&) const = default;
};

// The host's codes for a graph's type and its two subtypes, which may stand in either order.
// An unknown type is a plain column chart.
GraphType FindGraphType(WStringView type, WStringView firstSubtype, WStringView secondSubtype);

}  // namespace chart
