/*
 * Finds the host's chart group that matches the graph being read in both type and axis group,
 * searching from the last group to the first.
 */
#include "import/drawing/chart/chart_context.h"

namespace chart {

KComPtr<IKChartGroup> FindChartGroup(const KChartImportContext& context) {
    const auto axes = Fetch(Fetch(context.chart, &IKChart::GetAxes), &IKChartAxes::GetAxisGroup, context.axisGroup);
    const auto groups = Fetch(context.chart, &IKChart::GetChartGroups);
    // Without the check of `axes`, a null axis group would match a group whose own could not be
    // fetched.
    for (int32_t index = CountOf(groups) - 1; axes && index >= 0; --index) {
        const auto group = Fetch(groups, &IKChartGroups::GetItem, index);
        ov::ChartType type{};
        if (group && SUCCEEDED(group->GetType(&type)) && type == context.graph.type &&
            Fetch(group, &IKChartGroup::GetAxisGroup) == axes)
            return group;
    }
    return nullptr;
}

}  // namespace chart
