#pragma once

#include <algorithm>
#include <map>

#include "import/context/fetch.h"
#include "import/context/write_context.h"
#include "import/drawing/chart/chart_types.h"
#include "import/drawing/chart/scaling.h"
#include "ov/chart.h"

namespace chart {

// What the parts of one chart's import share.
struct KChartImportContext {
    KSsWriteContext& write;
    const KComPtr<IKChart> chart;
    // By scale id.
    std::map<int32_t, Scaling> scalings;
    // Of the graph being read.
    GraphType graph;
    ov::AxisGroupId axisGroup = ov::AxisGroupId::Primary;
    // A series inside data labels is being read; one inside that is not followed.
    bool inLabelSeries = false;
    // How many series, points and labels the import of this chart has gone through.
    size_t itemVisits = 0;
};

constexpr VARIANT_BOOL ToVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

template <class Collection>
int32_t CountOf(const KComPtr<Collection>& collection) {
    int32_t count = 0;
    if (collection)
        collection->GetCount(&count);
    return count;
}

// One short element can ask for work on every point of every series, so a chart's import visits no more items than
// this. Each chart has its own budget, so that a large one leaves the next its formatting.
inline constexpr size_t kMaxItemVisits = 1'000'000;

// Calls `visit` with each item of a host collection from `first` on, until the host has no more to give.
template <class Collection, class Visit>
void ForEachItem(KChartImportContext& context, const KComPtr<Collection>& collection, Visit visit, int32_t first = 0,
                 int32_t end = INT32_MAX) {
    end = std::min(end, CountOf(collection));
    for (int32_t index = std::max(first, 0); index < end && context.itemVisits < kMaxItemVisits; ++index) {
        ++context.itemVisits;
        const auto item = Fetch(collection, &Collection::GetItem, index);
        if (!item)
            return;
        visit(item);
    }
}

// The chart's group of the type and axes of the graph being read; null when it has none.
KComPtr<IKChartGroup> FindChartGroup(const KChartImportContext& context);

}  // namespace chart
