/*
 * Reads label settings once into a LabelFormat or LabelContent and applies them to as many labels
 * as needed. Settings of a whole graph go to the common label of every series in the chart, while
 * those of one series go to its common label and then to single points. Reaching a common label
 * switches the labels of that series on. A label element may hold a series description, which
 * leads back into the series import; a flag and a visit counter in the context keep that nesting
 * and its cost bounded.
 */
#include "import/drawing/chart/series/data_labels.h"

#include <bitset>

#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/chart/series/series.h"

namespace chart {
namespace {

// Ties a child element to the setter that it switches on.
struct ContentFlag {
    RFNodeID element;
    HRESULT (IKDataLabel::*show)(VARIANT_BOOL);
};

// The position in this array is also the bit number in LabelContent, so both loops there must use
// the same index.
constexpr ContentFlag kContentFlags[] = {
    {Xl::ShowLegendKey, &IKDataLabel::SetShowLegendKey},       {Xl::ShowSeriesName, &IKDataLabel::SetShowSeriesName},
    {Xl::ShowCategoryName, &IKDataLabel::SetShowCategoryName}, {Xl::ShowValue, &IKDataLabel::SetShowValue},
    {Xl::ShowPercent, &IKDataLabel::SetShowPercentage},        {Xl::ShowBubbleSize, &IKDataLabel::SetShowBubbleSize},
};

// What a label shows.
class LabelContent {
public:
    // Presence alone counts; the text of the flag element is not read. Flags add up over several
    // calls, so those found directly in a label element and those in its x:labelcontentex are
    // combined.
    void Add(const RFNode& element) {
        for (size_t i = 0; i < shown_.size(); ++i)
            shown_[i] = shown_[i] || element.FindChild(kContentFlags[i].element);
    }

    // Flags are only ever switched on. One that the page leaves out keeps the state that the label
    // already has.
    void ApplyTo(const KComPtr<IKDataLabel>& label) const {
        for (size_t i = 0; label && i < shown_.size(); ++i) {
            if (shown_[i])
                ((*label).*kContentFlags[i].show)(VARIANT_TRUE);
        }
    }

private:
    std::bitset<std::size(kContentFlags)> shown_;
};

// Goes up two levels, from the label to its collection and from there to the series.
KComPtr<IKChartSeries> SeriesOf(const KComPtr<IKDataLabel>& label) {
    return Fetch(Fetch(label, &IKDataLabel::GetParent), &IKDataLabels::GetParent);
}

// Its nodes and characters.
size_t SizeOf(const RFNode& root) {
    size_t size = 0;
    // The 1 makes empty nodes count too: a node with five characters and two empty children costs
    // 6 + 1 + 1 = 8.
    for (const RFNode* node = &root; node; node = node->NextInTree(&root))
        size += 1 + NodeText(node).size();
    return size;
}

// An x:datalabels or x:labelentry element, read once for any number of labels.
class LabelFormat {
public:
    LabelFormat(const RFNode& element, KSsWriteContext& context) {
        // Picks up the flags that stand directly in the element; Read adds those of a nested
        // x:labelcontentex.
        content_.Add(element);
        for (const RFNode& child : element.Children())
            Read(child, context);
    }

    void ApplyTo(const KComPtr<IKDataLabel>& label) const {
        if (!label)
            return;
        content_.ApplyTo(label);
        ApplyLook(label);
        if (position_)
            label->SetPosition(*position_);
        // The automatic separator is switched off along with it, so that the given text holds.
        if (!separator_.IsEmpty()) {
            label->SetSeparator(separator_.CStr());
            label->SetSeparatorAuto(VARIANT_FALSE);
        }
        // Leader lines belong to the series and not to the label, so even the settings of a single
        // point change them for the whole series.
        if (leaderLines_)
            leaderLines_->ApplyToPart(Fetch(SeriesOf(label), &IKChartSeries::GetLeaderLines));
        // Deletion comes after all settings, so that none of them touches a label that is already
        // gone.
        if (deleted_)
            label->Delete();
    }

    // The element may describe its series once more. That description may again hold labels, but no further series.
    void ImportInnerSeries(KChartImportContext& context, const KComPtr<IKChartSeries>& series) const {
        // Inside such a description inLabelSeries is set, so labels found there return here at
        // once and the recursion ends after one level. The limit is tested before the cost is
        // added, so the last description let through may exceed it.
        if (!series_ || !series || context.inLabelSeries || context.itemVisits >= kMaxItemVisits)
            return;
        // The labels of a graph have it read for every series of the chart.
        context.itemVisits += SizeOf(*series_);
        // The flag must be cleared again after the import, or no later label in the chart could
        // import its inner series.
        context.inLabelSeries = true;
        ImportSeries(context, *series_, series);
        context.inLabelSeries = false;
    }

private:
    void Read(const RFNode& child, KSsWriteContext& context) {
        const RFNodeID id = child.Id();
        const WStringView text = NodeText(&child);
        // When a child is repeated, the later one replaces the earlier, except that content flags
        // add up. Leader lines without a line element inside are ignored.
        if (id == Xl::Alignment)
            alignment_.emplace(child);
        else if (id == Xl::Border)
            border_.emplace(child);
        else if (id == Xl::Interior)
            interior_.emplace(child, context);
        else if (id == Xl::Font)
            font_.emplace(child);
        else if (id == Xl::Number)
            number_.emplace(child);
        else if (id == Xl::LeaderLines && child.FindChild(Xl::Line))
            leaderLines_.emplace(*child.FindChild(Xl::Line));
        else if (id == Xl::LabelSeparator && !text.empty())
            separator_ = kLabelSeparators.Find(text, text);
        else if (id == Xl::Position)
            position_ = kDataLabelPositions.Find(text);
        else if (id == Xl::LabelContentEx)
            content_.Add(child);
        else if (id == Xl::Delete)
            deleted_ = true;
        else if (id == Xl::Series)
            series_ = &child;
    }

    void ApplyLook(const KComPtr<IKDataLabel>& label) const {
        if (alignment_)
            alignment_->ApplyTo(*label);
        if (border_)
            border_->ApplyToPart(label);
        if (interior_)
            interior_->ApplyToPart(label);
        if (font_)
            font_->ApplyTo(Fetch(label, &IKDataLabel::GetFont));
        if (number_)
            number_->ApplyTo(Fetch(label, &IKDataLabel::GetNumberFormat));
    }

    LabelContent content_;
    std::optional<Alignment> alignment_;
    std::optional<BorderFormat> border_;
    std::optional<InteriorFormat> interior_;
    std::optional<FontFormat> font_;
    std::optional<NumberFormat> number_;
    std::optional<BorderFormat> leaderLines_;
    std::optional<ov::DataLabelPosition> position_;
    WsString separator_;
    bool deleted_ = false;
    // Points into the element tree, which must therefore outlive this object. The other members
    // hold what was read.
    const RFNode* series_ = nullptr;
};

void ImportDataLabel(KChartImportContext& context, const RFNode& element, const KComPtr<IKDataLabel>& label) {
    const LabelFormat format(element, context.write);
    format.ApplyTo(label);
    format.ImportInnerSeries(context, SeriesOf(label));
}

// The labels are switched on before their collection is fetched. Call this only for a series that
// is meant to show labels, as it changes the series even if nothing is set afterwards.
KComPtr<IKDataLabels> TurnLabelsOn(const KComPtr<IKChartSeries>& series) {
    if (series)
        series->SetHasDataLabels(VARIANT_TRUE);
    return Fetch(series, &IKChartSeries::GetDataLabels);
}

KComPtr<IKDataLabel> CommonLabelOf(const KComPtr<IKChartSeries>& series) {
    return Fetch(TurnLabelsOn(series), &IKDataLabels::GetCommon);
}

KComPtr<IKSeriesCollection> AllSeries(const KChartImportContext& context) {
    return Fetch(context.chart, &IKChart::GetSeriesCollection);
}

}  // namespace

void ImportSeriesDataLabels(KChartImportContext& context, const RFNode& element, const KComPtr<IKChartSeries>& series) {
    const auto labels = TurnLabelsOn(series);
    if (!labels)
        return;
    const LabelFormat common(element, context.write);
    // A common label would bring a deleted one back, so each then gets the settings for itself.
    const RFNode* firstEntry = element.FindChild(Xl::LabelEntry);
    // Without any labels to visit the loop would lose the settings, so an empty collection takes
    // the common label instead.
    if (firstEntry && firstEntry->FindChild(Xl::Delete) && CountOf(labels) > 0)
        ForEachItem(context, labels, [&](const auto& label) { common.ApplyTo(label); });
    else
        common.ApplyTo(Fetch(labels, &IKDataLabels::GetCommon));
    common.ImportInnerSeries(context, series);

    // The entries follow the common settings so that those of a single point hold over them. An
    // entry without an index names no point and is skipped.
    for (const RFNode* entry = firstEntry; entry; entry = entry->FindNextSibling(Xl::LabelEntry)) {
        const RFNode* index = entry->FindChild(Xl::Index);
        if (const auto label = index ? Fetch(labels, &IKDataLabels::GetItem, NodeInt(index)) : nullptr)
            ImportDataLabel(context, *entry, label);
    }
}

void ApplyLabelContent(const RFNode& element, const KComPtr<IKChartSeries>& series) {
    LabelContent content;
    content.Add(element);
    content.ApplyTo(CommonLabelOf(series));
}

// The element is parsed once, but its inner series is imported anew for each series of the chart.
void ImportGraphDataLabels(KChartImportContext& context, const RFNode& element) {
    const LabelFormat format(element, context.write);
    ForEachItem(context, AllSeries(context), [&](const auto& series) {
        format.ApplyTo(CommonLabelOf(series));
        format.ImportInnerSeries(context, series);
    });
}

void ImportGraphLabelContent(KChartImportContext& context, const RFNode& element) {
    LabelContent content;
    content.Add(element);
    ForEachItem(context, AllSeries(context), [&](const auto& series) { content.ApplyTo(CommonLabelOf(series)); });
}

void ImportGraphSeriesLabels(KChartImportContext& context, const RFNode& graph) {
    const auto all = AllSeries(context);
    for (const RFNode* element = graph.FindChild(Xl::Series); element; element = element->FindNextSibling(Xl::Series)) {
        if (const RFNode* labels = element->FindChild(Xl::DataLabels)) {
            // The index selects among all series of the chart, not by position within this graph.
            const int32_t index = NodeInt(element->FindChild(Xl::Index));
            ImportSeriesDataLabels(context, *labels, Fetch(all, &IKSeriesCollection::GetItem, index));
        }
    }
}

}  // namespace chart
