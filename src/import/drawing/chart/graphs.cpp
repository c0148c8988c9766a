#include "import/drawing/chart/graphs.h"

#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/chart/series/data_labels.h"
#include "import/drawing/chart/series/series.h"

namespace chart {
namespace {

using ov::ChartType;
using ov::PieSplitType;

constexpr int32_t kFullBubbleScale = 100;

struct FlagOption {
    RFNodeID element;
    HRESULT (IKChartGroup::*set)(VARIANT_BOOL);
};

constexpr FlagOption kFlagOptions[] = {
    {Xl::NegativeBubbles, &IKChartGroup::SetShowNegativeBubbles},
    {Xl::Pie2HasShadow, &IKChartGroup::SetShade},
    {Xl::Shade3D, &IKChartGroup::SetShade},
    {Xl::VaryColors, &IKChartGroup::SetVaryByCategories},
};

struct NumberOption {
    RFNodeID element;
    std::optional<ChartType> onlyFor;
    HRESULT (IKChartGroup::*get)(int32_t*);
    HRESULT (IKChartGroup::*set)(int32_t);
};

constexpr NumberOption kNumberOptions[] = {
    {Xl::FirstSliceAngle, ChartType::Pie, &IKChartGroup::GetFirstSliceAngle, &IKChartGroup::SetFirstSliceAngle},
    {Xl::FirstSliceAngle, ChartType::Doughnut, &IKChartGroup::GetFirstSliceAngle, &IKChartGroup::SetFirstSliceAngle},
    {Xl::HoleSize, ChartType::Doughnut, &IKChartGroup::GetDoughnutHoleSize, &IKChartGroup::SetDoughnutHoleSize},
    {Xl::Pie2Size, ChartType::Pie, &IKChartGroup::GetSecondPlotSize, &IKChartGroup::SetSecondPlotSize},
    {Xl::Overlap, std::nullopt, &IKChartGroup::GetOverlap, &IKChartGroup::SetOverlap},
};

void AddSeries(KChartImportContext& context, const RFNode& element, const KComPtr<IKSeriesCollection>& all) {
    const auto series = Fetch(all, &IKSeriesCollection::NewSeries);
    if (!series)
        return;
    if (series->ApplyChartType(context.graph.type, context.graph.subtype, context.axisGroup)) {
        ImportSeries(context, element, series);
        return;
    }
    int32_t index = -1;
    series->GetIndex(&index);
    all->DeleteSeries(index);
}

void ImportChartOption(KChartImportContext& context, const RFNode& option) {
    if (option.Id() == Xl::Blank)
        context.chart->SetDisplayBlanksAs(kBlankCellPlotting.Find(NodeText(&option)));
    else if (option.Id() == Xl::Border)
        ImportBorder(&option, Fetch(context.chart, &IKChart::GetPlotArea));
    else if (option.Id() == Xl::DataLabels)
        ImportGraphDataLabels(context, option);
    else if (option.Id() == Xl::LabelContentEx)
        ImportGraphLabelContent(context, option);
}

void ImportGroupOption(const RFNode& option, ChartType type, IKChartGroup& group) {
    for (const FlagOption& flag : kFlagOptions) {
        if (option.Id() == flag.element)
            (group.*flag.set)(VARIANT_TRUE);
    }
    for (const NumberOption& number : kNumberOptions) {
        if (option.Id() == number.element && number.onlyFor.value_or(type) == type) {
            int32_t current = 0;
            (group.*number.get)(&current);
            (group.*number.set)(NodeInt(&option, current));
        }
    }
    if (option.Id() == Xl::DropLines) {
        group.SetHasDropLines(VARIANT_TRUE);
        ImportBorder(option.FindChild(Xl::Line), Fetch(&group, &IKChartGroup::GetDropLines));
    } else if (option.Id() == Xl::HiLowLines) {
        group.SetHasHiLoLines(VARIANT_TRUE);
        ImportBorder(option.FindChild(Xl::Line), Fetch(&group, &IKChartGroup::GetHiLoLines));
    } else if (option.Id() == Xl::SizeRepresents) {
        const bool isWidth = EqualsNoCase(NodeText(&option), u"Width");
        group.SetSizeRepresents(isWidth ? ov::BubbleSizeMeaning::Width : ov::BubbleSizeMeaning::Area);
    }
}

void ImportPieSplit(KChartImportContext& context, const RFNode& graph, IKChartGroup& group) {
    const WStringView splitType = NodeText(graph.FindChild(Xl::SplitType));
    group.SetAutoSplit(ToVariantBool(splitType.empty()));
    group.SetSplitType(kPieSplitTypes.Find(splitType));
    if (splitType.empty())
        return;

    const int32_t movedCount = NodeInt(graph.FindChild(Xl::SplitPos));
    ForEachItem(context, Fetch(&group, &IKChartGroup::GetSeriesCollection), [&](const auto& series) {
        const auto points = Fetch(series, &IKChartSeries::GetPoints);
        const auto move = [](const auto& point) { point->SetSecondaryPlot(VARIANT_TRUE); };
        ForEachItem(context, points, move, SaturatingSubtract(CountOf(points), movedCount));
    });
}

// The page has one character for each point: the number of the plot that shows it.
void ImportCustomSplit(KChartImportContext& context, const RFNode& split, IKChartGroup& group) {
    group.SetAutoSplit(VARIANT_FALSE);
    group.SetSplitType(PieSplitType::Custom);
    const WStringView plots = NodeText(split.FindChild(Xl::FirstSecond));
    int32_t limit = std::min(NodeInt(split.FindChild(Xl::PointCount)), Saturate<int32_t>(plots.size()));

    ForEachItem(context, Fetch(&group, &IKChartGroup::GetSeriesCollection), [&](const auto& series) {
        const auto points = Fetch(series, &IKChartSeries::GetPoints);
        limit = std::min(limit, CountOf(points));
        size_t index = 0;
        const auto place = [&](const auto& point) {
            if (plots[index++] == u'2')
                point->SetSecondaryPlot(VARIANT_TRUE);
        };
        ForEachItem(context, points, place, 0, limit);
    });
}

void ImportScaleAndSplit(KChartImportContext& context, const RFNode& graph, IKChartGroup& group) {
    if (context.graph.type == ChartType::Bubble) {
        const RFNode* scale = graph.FindChild(Xl::BubbleScale);
        group.SetBubbleScale(scale ? NodeInt(scale) : kFullBubbleScale);
    }
    if (context.graph == GraphType{ChartType::Pie, ov::ChartSubtype::kPieOfPie})
        ImportPieSplit(context, graph, group);
    const RFNode* customSplit = graph.FindChild(Xl::CustomSplit);
    if (customSplit && kPieSplitTypes.Find(NodeText(graph.FindChild(Xl::SplitType))) == PieSplitType::Custom)
        ImportCustomSplit(context, *customSplit, group);
}

}  // namespace

void ImportGraph(KChartImportContext& context, const RFNode& element, ov::AxisGroupId axisGroup) {
    context.axisGroup = axisGroup;
    context.graph = FindGraphType(NodeText(element.FindChild(Xl::Type)), NodeText(element.FindChild(Xl::SubType)),
                                  NodeText(element.FindChild(Xl::SubType, 1)));
    const auto all = Fetch(context.chart, &IKChart::GetSeriesCollection);
    for (const RFNode* series = element.FindChild(Xl::Series); series; series = series->FindNextSibling(Xl::Series))
        AddSeries(context, *series, all);

    // The host forms the group when it has the first series of this type.
    const auto group = FindChartGroup(context);
    for (const RFNode& option : element.Children()) {
        ImportChartOption(context, option);
        if (group)
            ImportGroupOption(option, context.graph.type, *group);
    }
    if (element.FindChild(Xl::DataLabels))
        ImportGraphSeriesLabels(context, element);
    if (group)
        ImportScaleAndSplit(context, element, *group);
}

}  // namespace chart
