/*
 * Carries one series element over to a host series that already exists. The formula comes first,
 * because it gives the series its data and so its points; marker, formats and single points
 * follow, and labels come last. What applies depends on the chart type in the context's graph,
 * which must be set before the import starts. The label import can call back into this code for a
 * series described inside a label.
 */
#include "import/drawing/chart/series/series.h"

#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/chart/series/data_labels.h"
#include "import/drawing/chart/series/markers.h"
#include "import/drawing/chart/series/statistics.h"

namespace chart {
namespace {

using ov::ChartType;

// The elements whose data count as values. Line, high, low, open and close stand beside the plain
// value and the Y value, so one list covers all chart types.
constexpr RFNodeID kValueElements[] = {Xl::Value, Xl::Line, Xl::High, Xl::Close, Xl::Low, Xl::Open, Xl::YValue};

// The texts from which the series formula is built. The comparison with a default object tells
// whether the element gave any reference at all.
struct References {
    WString name;
    WString values;
    WString categories;
    WString bubbleSizes;

    bool operator==(const References&) const = default;
};

// Sheet1!A1 becomes =Sheet1!A1. Text that already starts with the sign, and empty text, stay
// unchanged, so a missing reference remains recognisable as empty.
WString AsFormula(WStringView data) {
    return data.empty() || data.starts_with(u'=') ? WString(data) : u'=' + WString(data);
}

References GatherReferences(const RFNode& element) {
    References references;
    WString xValues;
    // Repeated elements append to one another in document order, while a later caption replaces
    // the earlier one.
    for (const RFNode& child : element.Children()) {
        const RFNodeID id = child.Id();
        const WStringView data = NodeText(child.FindChild(Xl::Data));
        if (id == Xl::Caption)
            references.name = AsFormula(data);
        else if (id == Xl::Category)
            references.categories += AsFormula(data);
        else if (id == Xl::XValue)
            xValues += AsFormula(data);
        else if (id == Xl::BubbleSize)
            references.bubbleSizes += data;
        else if (std::ranges::count(kValueElements, id))
            references.values += AsFormula(data);
    }
    // The X values of a scatter chart stand where other charts have their categories.
    if (references.categories.empty())
        references.categories = std::move(xValues);
    return references;
}

// Holds references to the context and the element, so it is meant to be created and run within a
// single call.
class SeriesImport {
public:
    SeriesImport(KChartImportContext& context, const RFNode& element, KComPtr<IKChartSeries> series)
        : context_(context), element_(element), series_(std::move(series)) {}

    // The series must not be null, since it is used here without a test.
    void Run() {
        ImportFormula();
        series_->SetPlotOrder(NodeInt(element_.FindChild(Xl::Index)));
        // Bubbles start flat, and a child element read further down turns the effect on. The
        // reverse order would undo it.
        if (Is(ChartType::Bubble))
            series_->SetBubble3D(VARIANT_FALSE);

        // The marker comes first, so that the points' own markers and the series' own line and fill hold over it.
        if (const RFNode* marker = HasMarkers() ? LastChild(Xl::Marker) : nullptr)
            ImportSeriesMarker(*marker);
        for (const RFNode& child : element_.Children())
            ImportChild(child);
        ImportLabels();
    }

private:
    bool Is(ChartType type) const { return context_.graph.type == type; }
    bool HasMarkers() const { return Is(ChartType::Line) || Is(ChartType::Scatter) || Is(ChartType::Radar); }

    bool IsExplodedPie() const {
        return (Is(ChartType::Pie) || Is(ChartType::Doughnut)) && context_.graph.subtype == ov::ChartSubtype::kExploded;
    }

    // Searches from the end, so of several elements of one kind the last one counts.
    const RFNode* LastChild(RFNodeID id) const {
        const RFNode* child = element_.LastChild();
        while (child && child->Id() != id)
            child = child->PreviousSibling();
        return child;
    }

    KComPtr<IKChartFill> Fill() const {
        return Fetch(Fetch(series_, &IKChartSeries::GetFormat), &IKSeriesFormat::GetFill);
    }

    template <class Visit>
    void ForEachPoint(Visit visit) {
        ForEachItem(context_, Fetch(series_, &IKChartSeries::GetPoints), visit);
    }

    // Points are formatted one by one as well as the series. This runs in document order, so a
    // border that follows an x:datapoint replaces the border which that point was given.
    template <class Format>
    void ApplyToSeriesAndPoints(const Format& format) {
        format.ApplyToPart(Fill());
        ForEachPoint([&](const auto& point) { format.ApplyToPart(point); });
    }

    void ImportFormula() {
        const References references = GatherReferences(element_);
        const auto host = Query<IKChartDataHost>(Fetch(context_.chart, &IKChart::GetDataHost).Get());
        const auto builder = Fetch(host, &IKChartDataHost::GetFormulaBuilder);
        // An element without references must not take away those that the series has.
        if (!builder || references == References())
            return;
        Bstr formula;
        builder->BuildSeriesFormula(context_.chart.Get(), references.name.c_str(), references.values.c_str(),
                                    references.categories.c_str(), references.bubbleSizes.c_str(), formula.Put());
        series_->SetFormula(formula.Get());
    }

    // The symbols go to the points, while the marker's border and interior also serve as the first
    // look of the series itself, until its own border and interior replace them.
    void ImportSeriesMarker(const RFNode& marker) {
        const MarkerFormat format(marker, context_.write);
        ForEachPoint([&](const auto& point) { format.ApplyTo(point); });
        ImportFirstBorderAndInterior(marker, Fill(), context_.write);
    }

    void ImportChild(const RFNode& child) {
        const RFNodeID id = child.Id();
        // Elements that do not suit the chart type fall through and are ignored. Explosion is set
        // on the group for all its series, not only for this one.
        if (id == Xl::Border)
            ApplyToSeriesAndPoints(BorderFormat(child));
        else if (id == Xl::Interior)
            ApplyToSeriesAndPoints(InteriorFormat(child, context_.write));
        else if (id == Xl::DataPoint)
            ImportDataPoint(child);
        else if (id == Xl::ErrorBars)
            ImportErrorBars(child, series_);
        else if (id == Xl::Trendline)
            ImportTrendline(child, series_);
        else if ((id == Xl::Bubble3D || id == Xl::ThreeDBubble) && Is(ChartType::Bubble))
            series_->SetBubble3D(VARIANT_TRUE);
        else if (id == Xl::Smooth && (Is(ChartType::Line) || Is(ChartType::Scatter)))
            series_->SetSmooth(VARIANT_TRUE);
        else if (id == Xl::Explode && group_ && IsExplodedPie())
            group_->SetExplosion(NodeInt(&child), IKChartGroup::kAllSeries);
        else if (id == Xl::UpDownBars && group_)
            ImportUpDownBars(child);
    }

    void ImportDataPoint(const RFNode& element) {
        const RFNode* index = element.FindChild(Xl::Index);
        const auto points = Fetch(series_, &IKChartSeries::GetPoints);
        // A data point without an index, or with a negative one, is skipped before the collection
        // is asked for it.
        const auto point =
            index && NodeInt(index) >= 0 ? Fetch(points, &IKChartPoints::GetItem, NodeInt(index)) : nullptr;
        if (!point)
            return;
        // Whatever is not matched goes on to the fill import, and that includes a marker in a
        // chart type that has none.
        for (const RFNode& child : element.Children()) {
            if (child.Id() == Xl::Line)
                ImportBorder(&child, point);
            else if (child.Id() == Xl::Bubble3D)
                point->SetBubble3D(VARIANT_TRUE);
            else if (child.Id() == Xl::Explode)
                point->SetExplosion(NodeInt(&child));
            else if (child.Id() == Xl::Marker && HasMarkers())
                MarkerFormat(child, context_.write).ApplyTo(point);
            else
                ImportFillChild(child, point, context_.write);
        }
    }

    // The caller has already made sure that there is a chart group.
    void ImportUpDownBars(const RFNode& element) {
        // The bars are switched on before they are fetched for formatting.
        group_->SetHasUpDownBars(VARIANT_TRUE);
        for (const RFNode& child : element.Children()) {
            if (child.Id() == Xl::DownBars)
                ImportFirstBorderAndInterior(child, Fetch(group_, &IKChartGroup::GetDownBars), context_.write);
            else if (child.Id() == Xl::UpBars)
                ImportFirstBorderAndInterior(child, Fetch(group_, &IKChartGroup::GetUpBars), context_.write);
            else if (child.Id() == Xl::GapWidth)
                group_->SetGapWidth(NodeUInt(&child));
        }
    }

    void ImportLabels() {
        // The bare content flags come first, so that a full label element can add to them or
        // replace what they set.
        if (const RFNode* content = LastChild(Xl::LabelContentEx))
            ApplyLabelContent(*content, series_);
        // When both forms are present, both are applied in this order, and the settings of the
        // second hold over those of the first.
        for (const RFNodeID form : {Xl::DataLabels, Xl::DataLabelsV10}) {
            if (const RFNode* labels = LastChild(form))
                ImportSeriesDataLabels(context_, *labels, series_);
        }
    }

    KChartImportContext& context_;
    const RFNode& element_;
    const KComPtr<IKChartSeries> series_;
    // Found through context_, which must stay declared above it, because members are initialised
    // in the order of declaration. It may be null, so group settings test it first.
    const KComPtr<IKChartGroup> group_ = FindChartGroup(context_);
};

}  // namespace

void ImportSeries(KChartImportContext& context, const RFNode& element, const KComPtr<IKChartSeries>& series) {
    SeriesImport(context, element, series).Run();
}

}  // namespace chart
