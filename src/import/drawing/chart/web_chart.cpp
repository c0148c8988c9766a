/*
 * Creates a chart of the host in the book's colours and fills it from a web chart element. Run
 * gathers the scalings and then descends through the chart area to the title, the legend and the
 * plot area, which in turn leads to axes, graphs and the data table. The import context is passed
 * all the way down and carries the chart, the scalings and the write context. Optional parts are
 * switched on in the chart before they are fetched, and a part that the host does not return is
 * skipped.
 */
#include "import/drawing/chart/web_chart.h"

#include "base/objects/host_objects.h"
#include "import/dom/document.h"
#include "import/drawing/chart/axes.h"
#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/chart/graphs.h"
#include "import/drawing/chart/titles.h"

namespace chart {
namespace {

// Pairs a child element with the setter that takes its presence as a yes or no.
struct DataTableFlag {
    RFNodeID element;
    HRESULT (IKDataTable::*set)(VARIANT_BOOL);
};

constexpr DataTableFlag kDataTableFlags[] = {
    {Xl::ShowHorzBorder, &IKDataTable::SetHasBorderHorizontal},
    {Xl::ShowVerBorder, &IKDataTable::SetHasBorderVertical},
    {Xl::ShowOutline, &IKDataTable::SetHasBorderOutline},
    {Xl::ShowKeys, &IKDataTable::SetShowLegendKey},
};

// The two edges along one direction, in order, moved so that neither is negative.
std::pair<LONG, LONG> ReadEdges(const RFNode* start, const RFNode* length) {
    // Saturating steps keep huge measures from overflowing. A start of 30 with a length of -10
    // gives 20 and 30. A start of -5 with a length of 20 gives -5 and 15, which moves to 0 and 20
    // and so keeps its length.
    const LONG one = Saturate<LONG>(NodeDouble(start));
    const LONG other = SaturatingAdd(one, Saturate<LONG>(NodeDouble(length)));
    const auto [low, high] = std::minmax(one, other);
    return low < 0 ? std::pair(0, SaturatingSubtract(high, low)) : std::pair(low, high);
}

// A part keeps the place that the host gives it unless the page has all four measures.
void ImportPlacement(const RFNode& element, IKChartPlacedBox& part) {
    const RFNode* left = element.FindChild(Xl::Left);
    const RFNode* top = element.FindChild(Xl::Top);
    const RFNode* width = element.FindChild(Xl::Width);
    const RFNode* height = element.FindChild(Xl::Height);
    if (!left || !top || !width || !height)
        return;
    RECT rect;
    std::tie(rect.left, rect.right) = ReadEdges(left, width);
    std::tie(rect.top, rect.bottom) = ReadEdges(top, height);
    part.SetRect(&rect);
    // Follows the rectangle, so that automatic placement ends up off whatever SetRect does to it.
    part.SetAutoPlacement(VARIANT_FALSE);
}

void ImportLegendEntry(KChartImportContext& context, const RFNode& element, IKChartLegend& legend) {
    // Unlike points and labels, entries are numbered from 1.
    const int32_t number = NodeInt(element.FindChild(Xl::Index));
    const auto entries = Fetch(&legend, &IKChartLegend::GetLegendEntries);
    // Of 3 entries, number 3 reads item 2, while 0 and 4 name none and the element is ignored.
    const bool exists = number > 0 && number <= CountOf(entries);
    const auto entry = exists ? Fetch(entries, &IKLegendEntries::GetItem, number - 1) : nullptr;
    if (!entry)
        return;
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Font)
            ImportFont(&child, Fetch(entry, &IKLegendEntry::GetFont));
        else if (child.Id() == Xl::Delete)
            entry->Delete();
        else if (child.Id() == Xl::LegendKey)
            ImportFirstBorderAndInterior(child, Fetch(entry, &IKLegendEntry::GetLegendKey), context.write);
    }
}

void PlaceLegend(const LegendPosition& position, IKChartLegend& legend) {
    legend.SetPlacementX(position.x);
    legend.SetPlacementY(position.y);
    // Other positions leave the host's extra setting as it is.
    if (position.inOneRow)
        legend.SetPlacementExtra(VARIANT_FALSE);
}

// Reached from a legend inside the chart element as well as from one directly under the web chart.
// The rectangle is applied before the children, so a named placement is set after it, and a Delete
// child takes back the switch made at the start.
void ImportLegend(KChartImportContext& context, const RFNode& element) {
    context.chart->SetHasLegend(VARIANT_TRUE);
    const auto legend = Fetch(context.chart, &IKChart::GetLegend);
    if (!legend)
        return;
    ImportPlacement(element, *legend);
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::LegendEntry)
            ImportLegendEntry(context, child, *legend);
        else if (child.Id() == Xl::Delete)
            context.chart->SetHasLegend(VARIANT_FALSE);
        else if (child.Id() == Xl::Placement)
            PlaceLegend(kLegendPositions.Find(NodeText(&child)), *legend);
        else
            ImportTextBoxChild(child, legend, context.write);
    }
}

void ImportDataTable(KChartImportContext& context, const RFNode& element) {
    context.chart->SetHasDataTable(VARIANT_TRUE);
    const auto table = Fetch(context.chart, &IKChart::GetDataTable);
    if (!table)
        return;
    // A flag without a child is written as false, so the host's own default for it does not show
    // through.
    for (const DataTableFlag& flag : kDataTableFlags)
        ((*table).*flag.set)(ToVariantBool(element.FindChild(flag.element)));
    ImportBorder(element.FindChild(Xl::Border), table);
    ImportFont(element.FindChild(Xl::Font), Fetch(table, &IKDataTable::GetFont));
}

void ImportPlotArea(KChartImportContext& context, const RFNode& element) {
    const auto plotArea = Fetch(context.chart, &IKChart::GetPlotArea);
    if (!plotArea)
        return;
    ImportPlacement(element, *plotArea);
    // Shared by the axis and graph children of this plot area, which is why it lives outside the
    // loop.
    PlotAxes axes(context, element);
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Axis)
            axes.ImportAxis(child);
        else if (child.Id() == Xl::Graph)
            ImportGraph(context, child, axes.GroupOfGraph(child));
        else if (child.Id() == Xl::DataTable)
            ImportDataTable(context, child);
        else
            ImportFillChild(child, plotArea, context.write);
    }
    // Left until the loop has read every axis child, whatever their order in the page.
    axes.LinkCrossingAxes();
}

void ImportChartArea(KChartImportContext& context, const RFNode& element) {
    const auto area = Fetch(context.chart, &IKChart::GetChartArea);
    if (!area)
        return;
    ImportPlacement(element, *area);
    // Only a Title child, by way of ImportChartTitle, switches the title back on, so a page
    // without one gets no default title from the host.
    context.chart->SetHasTitle(VARIANT_FALSE);
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Legend)
            ImportLegend(context, child);
        else if (child.Id() == Xl::PlotArea)
            ImportPlotArea(context, child);
        else if (child.Id() == Xl::Title)
            ImportChartTitle(context, child);
        else
            ImportTextBoxChild(child, area, context.write);
    }
}

// Goes over the children twice, so that the scalings in the context are complete before any chart
// is read, even when a chart stands before them in the page. The layout state is held throughout
// and released at the end; an early return added in between would have to release it too.
void Run(KChartImportContext& context, const RFNode& webChart) {
    context.chart->SetUpdateState(IKChart::kLayoutAspect, VARIANT_TRUE);
    if (const auto frame = Fetch(context.chart, &IKChart::GetFrame)) {
        frame->SetScaleX(1);
        frame->SetScaleY(1);
    }
    for (const RFNode& child : webChart.Children()) {
        const WStringView scaleId = child.Id() == Xl::Scaling ? NodeText(child.FindChild(Xl::ScaleId)) : u"";
        // The first scaling with an id wins, as try_emplace leaves a known key alone. Text that is
        // no number reads as id 0.
        if (!scaleId.empty())
            context.scalings.try_emplace(_wtoi(scaleId), ReadScaling(child));
    }
    for (const RFNode& child : webChart.Children()) {
        if (child.Id() == Xl::Chart)
            ImportChartArea(context, child);
        else if (child.Id() == Xl::Legend)
            ImportLegend(context, child);
    }
    context.chart->SetUpdateState(IKChart::kLayoutAspect, VARIANT_FALSE);
}

// Client data decides when there is any: if it holds no web chart the answer is null, and the
// shape itself is not looked at.
const RFNode* WebChartOf(const RFNode& shape) {
    if (const RFNode* clientData = shape.FindChild(Xl::ClientData))
        return clientData->FindChild(Xl::WebChart);
    return shape.Id() == Xl::WebChart ? &shape : nullptr;
}

}  // namespace

HostChart CreateHostChart(KSsWriteContext& context, IKSheet& sheet) {
    KComPtr<IKPalette> palette;
    AssignPalettePtr(palette, Fetch(context.book, &IKBook::GetService, ov::BookService::Palette).Get());
    // The host's index kFirst takes the book's first colour after the fixed ones, and so on up to
    // kLast. Without a palette the loop does nothing, and the chart is still requested with null
    // in its place.
    for (int index = ov::ChartColorIndex::kFirst; palette && index <= ov::ChartColorIndex::kLast; ++index)
        palette->SetColor(index, context.palette[ov::kFixedPaletteColors + index - ov::ChartColorIndex::kFirst]);

    HostChart made;
    // A fresh pair is returned on failure, which drops a part that may already have been made and
    // leaves both null.
    if (FAILED(_ovchart_CreateChart(&sheet, made.chart.Put(), made.frame.Put(), palette.Get())))
        return {};
    // A chart without a data host is still returned, only without being bound to the sheet.
    if (const auto host = Query<IKChartDataHost>(Fetch(made.chart, &IKChart::GetDataHost).Get()))
        host->BindSheet(&sheet);
    return made;
}

}  // namespace chart

void ImportWebChart(const RFNode& shape, IKChart& chart, KSsWriteContext& context) {
    if (const RFNode* webChart = chart::WebChartOf(shape)) {
        // Built anew for each call, so scalings read for one chart do not reach the next.
        chart::KChartImportContext import{context, &chart};
        chart::Run(import, *webChart);
    }
}
