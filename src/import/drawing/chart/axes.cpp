/*
 * Carries the axes of a plot area over to the host's chart. The constructor sorts up to four axes
 * that have a scale id into the primary and secondary groups and settles their host types.
 * ImportAxis uses these slots to fetch the host's axis, then applies the element's children to it
 * and notes the axis by its id, along with the crossing it describes. LinkCrossingAxes applies the
 * crossings at the end, when both sides are known. The slots point at the elements, so the nodes
 * must outlive them.
 */
#include "import/drawing/chart/axes.h"

#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/chart/titles.h"

namespace chart {
namespace {

using ov::AxisGroupId;
using ov::AxisType;

// Negative, so that the constructor's test for a scale id of 0 or more leaves out an axis without
// one.
constexpr int32_t kNoScale = -1;
constexpr size_t kAxesInGroup = 2;
constexpr size_t kMaxAxes = 2 * kAxesInGroup;

int32_t ScaleIdOf(const RFNode& element) {
    return NodeInt(element.FindChild(Xl::ScaleId), kNoScale);
}

AxisType WrittenTypeOf(const RFNode& element) {
    return kAxisTypes.Find(NodeText(element.FindChild(Xl::Type)));
}

// Axes without ids would have equal, empty texts, so an empty crossing id counts as no crossing.
bool Crosses(const RFNode& axis, const RFNode& other) {
    const WStringView crossed = NodeText(axis.FindChild(Xl::CrossingAxis));
    return !crossed.empty() && crossed == NodeText(other.FindChild(Xl::AxisId));
}

void ImportDisplayUnitLabel(const RFNode& element, const KComPtr<IKDisplayUnitLabel>& label, KSsWriteContext& context) {
    if (!label)
        return;
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Alignment)
            Alignment(child).ApplyTo(*label);
        else
            ImportTextBoxChild(child, label, context);
    }
    label->SetOffset(NodeInt(element.FindChild(Xl::Dx)), NodeInt(element.FindChild(Xl::Dy)));
}

void ImportDisplayUnits(const RFNode& element, const KComPtr<IKChartAxis>& axis, KSsWriteContext& context) {
    if (const RFNode* unit = element.FindChild(Xl::Value)) {
        axis->SetHasDisplayUnitLabel(VARIANT_TRUE);
        axis->SetDisplayUnit(kDisplayUnits.Find(NodeText(unit)));
    }
    if (const RFNode* label = element.FindChild(Xl::LabelEntry))
        ImportDisplayUnitLabel(*label, Fetch(axis, &IKChartAxis::GetDisplayUnitLabel), context);
}

// The children of an axis that hold one value each.
void ImportAxisValue(const RFNode& child, IKChartAxis& axis) {
    const WStringView text = NodeText(&child);
    const RFNodeID id = child.Id();
    if (id == Xl::CrossBetween) {
        axis.SetCrossesBetween(ToVariantBool(CrossesBetween(child)));
    } else if (id == Xl::Delete) {
        axis.SetVisible(VARIANT_FALSE);
    } else if (id == Xl::BaseUnit) {
        axis.SetBaseUnit(kTimeUnits.Find(text));
        axis.SetBaseUnitAuto(VARIANT_FALSE);
    } else if (id == Xl::MajorTick) {
        axis.SetMajorTickMark(kTickMarks.Find(text));
    } else if (id == Xl::MinorTick) {
        axis.SetMinorTickMark(kTickMarks.Find(text));
    } else if (id == Xl::MajorUnit && !text.empty()) {
        // An empty text would read as 0, so a blank element is passed over and leaves both the
        // unit and its automatic flag as they are.
        axis.SetMajorUnit(_wtof(text));
        axis.SetMajorUnitAuto(VARIANT_FALSE);
    } else if (id == Xl::MinorUnit && !text.empty()) {
        axis.SetMinorUnit(_wtof(text));
        axis.SetMinorUnitAuto(VARIANT_FALSE);
    } else if (id == Xl::MajorUnitType) {
        axis.SetMajorUnitScale(kTimeUnits.Find(text));
    } else if (id == Xl::MinorUnitType) {
        axis.SetMinorUnitScale(kTimeUnits.Find(text));
    } else if (id == Xl::TickLabelPosition) {
        axis.SetTickLabelPosition(kTickLabelPositions.Find(text));
    } else if (id == Xl::TickLabelSkip && !text.empty()) {
        axis.SetTickLabelSpacing(_wtoi(text));
    }
}

}  // namespace

PlotAxes::PlotAxes(KChartImportContext& context, const RFNode& plotArea) : context_(context) {
    size_t count = 0;
    for (const RFNode& child : plotArea.Children()) {
        // The count runs on past four although the slots stop there. A fifth axis with a scale id
        // thus makes the count differ from kMaxAxes, and the axes are not taken as written type by
        // type.
        if (child.Id() == Xl::Axis && ScaleIdOf(child) >= 0 && ++count <= kMaxAxes)
            slots_.push_back({&child, ScaleIdOf(child), WrittenTypeOf(child)});
    }
    // Four axes are written either group by group or, when the first two are alike, type by type. Those of a scatter
    // chart are all alike, but two that cross each other are of one group.
    const bool typeByType =
        count == kMaxAxes && slots_[0].type == slots_[1].type && !Crosses(*slots_[0].element, *slots_[1].element);
    // Category, Category, Value, Value is type by type, so places 1 and 3 become secondary.
    // Category, Value, Category, Value is group by group, so places 2 and 3 do. With one or two
    // axes all stay primary.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (typeByType ? i % 2 == 1 : i >= kAxesInGroup)
            slots_[i].group = AxisGroupId::Secondary;
    }

    // A scatter chart has two value axes. The host keeps the first, for X, in the place of the category axis.
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
        // A group has at most two slots. The first finds its partner behind it and may become the
        // category axis; the second finds none behind it and keeps its type.
        const auto partner = std::ranges::find(slot + 1, slots_.end(), slot->group, &Slot::group);
        if (partner != slots_.end() && slot->type == AxisType::Value && partner->type == AxisType::Value)
            slot->type = AxisType::Category;
    }
}

AxisGroupId PlotAxes::GroupOfGraph(const RFNode& graph) const {
    const RFNode* scaleId = graph.FindChild(Xl::ScaleId);
    // Searched from the back, unlike in GroupOfAxis: when slots of both groups share a scale id,
    // the graph goes with the last of them.
    const auto last = std::ranges::find(slots_.rbegin(), slots_.rend(), NodeInt(scaleId), &Slot::scaleId);
    // A missing scale id reads as 0 and could match an axis whose id really is 0, so the match
    // counts only when the element is there.
    return scaleId && last != slots_.rend() ? last->group : AxisGroupId::Primary;
}

AxisGroupId PlotAxes::GroupOfAxis(const RFNode& element) const {
    // An axis without a scale id reads as kNoScale, which no slot holds, and so falls to the
    // primary group.
    const auto first = std::ranges::find(slots_, ScaleIdOf(element), &Slot::scaleId);
    return first != slots_.end() ? first->group : AxisGroupId::Primary;
}

AxisType PlotAxes::HostTypeOf(const RFNode& element) const {
    // Compared by address, so the element must be the very node that the constructor saw. Any
    // other axis keeps the type it was written with.
    const auto slot = std::ranges::find(slots_, &element, &Slot::element);
    return slot != slots_.end() ? slot->type : WrittenTypeOf(element);
}

void PlotAxes::ImportAxis(const RFNode& element) {
    const auto group =
        Fetch(Fetch(context_.chart, &IKChart::GetAxes), &IKChartAxes::GetAxisGroup, GroupOfAxis(element));
    const auto axis = Fetch(group, &IKAxisGroup::GetAxis, HostTypeOf(element));
    if (!axis)
        return;
    axis->SetCategoryType(kCategoryAxisTypes.Find(NodeText(element.FindChild(Xl::Type))));
    // These defaults must precede the children: a Delete child hides the axis again, and a
    // gridlines child switches its gridlines on.
    axis->SetVisible(VARIANT_TRUE);
    axis->SetHasMajorGridlines(VARIANT_FALSE);
    axis->SetHasMinorGridlines(VARIANT_FALSE);
    for (const RFNode& child : element.Children())
        ImportAxisChild(child, axis);

    // The title comes last, as it inherits the font of the labels.
    if (const RFNode* title = element.FindChild(Xl::Title))
        ImportAxisTitle(context_, *title, *axis);
    if (!element.FindChild(Xl::TickLabelSkip))
        axis->SetTickLabelSpacingAuto(VARIANT_TRUE);

    // The first axis with a given id keeps it, and a missing id reads as 0. A later axis with the
    // same id is still imported, but no crossing reaches it.
    axesById_.try_emplace(NodeInt(element.FindChild(Xl::AxisId)), axis);
    // The element says where it crosses another axis, but the position is set on the axis that is
    // crossed. That one may not have been imported yet, so the crossing is stored until
    // LinkCrossingAxes.
    crossings_.push_back({NodeInt(element.FindChild(Xl::CrossingAxis)),
                          kAxisCrossings.Find(NodeText(element.FindChild(Xl::CrossesAt)))});
}

void PlotAxes::ImportAxisChild(const RFNode& child, const KComPtr<IKChartAxis>& axis) {
    const RFNodeID id = child.Id();
    if (id == Xl::Font) {
        ImportFont(&child, Fetch(Fetch(axis, &IKChartAxis::GetTickLabels), &IKTickLabels::GetFont));
    } else if (id == Xl::Number) {
        NumberFormat(child).ApplyTo(Fetch(Fetch(axis, &IKChartAxis::GetTickLabels), &IKTickLabels::GetNumberFormat));
    } else if (id == Xl::Line) {
        ImportBorder(&child, axis);
    } else if (id == Xl::DisplayUnits) {
        ImportDisplayUnits(child, axis, context_.write);
    } else if (id == Xl::MajorGridlines) {
        axis->SetHasMajorGridlines(VARIANT_TRUE);
        ImportBorder(child.FindChild(Xl::Line), Fetch(axis, &IKChartAxis::GetMajorGridlines));
    } else if (id == Xl::MinorGridlines) {
        axis->SetHasMinorGridlines(VARIANT_TRUE);
        ImportBorder(child.FindChild(Xl::Line), Fetch(axis, &IKChartAxis::GetMinorGridlines));
    } else if (id == Xl::ScaleId) {
        // The context's scalings must be filled before the axes are imported. A scale id without
        // an entry leaves the host's scaling untouched.
        if (const auto scaling = context_.scalings.find(NodeInt(&child)); scaling != context_.scalings.end())
            ApplyScaling(scaling->second, *axis);
    } else {
        ImportAxisValue(child, *axis);
    }
}

void PlotAxes::LinkCrossingAxes() const {
    for (const Crossing& crossing : crossings_) {
        // A crossing that names an unknown axis is dropped. When several name the same axis, the
        // one imported last decides.
        if (const auto crossed = axesById_.find(crossing.crossedAxisId); crossed != axesById_.end())
            crossed->second->SetCrosses(crossing.position);
    }
}

}  // namespace chart
