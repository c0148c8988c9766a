/*
 * Keeps a chart's series, sorts them into groups by chart type and axis group, and prints both.
 * allSeries_ and allGroups_ own the objects, while the series lists of the plot and of its groups
 * hold bare pointers to them. A series joins a group through ApplyChartType and is in one group at
 * most. A group that has lost its last series stays owned, but Groups() hides it, so group indexes
 * count only those in use.
 */
#include "host/chart/plot.h"

#include <algorithm>

#include "host/text.h"

namespace host::chart {
namespace {

using namespace ov;

// Counts the series now in the plot; deleted ones make room again.
constexpr size_t kMaxSeries = 255;

// The position is the type's code, so the order has to follow ChartType. The first place is empty
// because GroupFor admits only Area to Bubble.
constexpr const char* kTypeNames[] = {nullptr, "area", "bar",   "column",  "doughnut",
                                      "line",  "pie",  "radar", "scatter", "bubble"};

constexpr Word<uint32_t> kSubtypeBits[] = {
    {ChartSubtype::kStacked, "stacked"},      {ChartSubtype::kPercentStacked, "percent stacked"},
    {ChartSubtype::kBarOfPie, "bar of pie"},  {ChartSubtype::kPieOfPie, "pie of pie"},
    {ChartSubtype::kUnfilled, "unfilled"},    {ChartSubtype::kNoLine, "no line"},
    {ChartSubtype::kNoMarkers, "no markers"}, {ChartSubtype::kSmooth, "smooth"},
    {ChartSubtype::kExploded, "exploded"},    {ChartSubtype::kBubble3D, "3d"},
};

constexpr Word<PieSplitType> kSplitTypes[] = {{PieSplitType::Position, "position"},
                                              {PieSplitType::Value, "value"},
                                              {PieSplitType::Percent, "percent"},
                                              {PieSplitType::Custom, "custom"}};

void WriteSubtype(JsonWriter& json, uint32_t subtype) {
    std::vector<const char*> words;
    // Words come in the order of the table, and bits that it lacks are passed over. Stacked with
    // no markers gives two words.
    for (const Word<uint32_t>& bit : kSubtypeBits) {
        if (subtype & bit.code)
            words.push_back(bit.text);
    }
    json.List(
        "subtype", words, [&](const char* word) { json.Value(word); }, JsonLayout::OneLine);
}

}  // namespace

HRESULT SeriesList::GetItem(int32_t index, IKChartSeries** series) {
    return HandOut(At(index), series);
}

HRESULT SeriesList::NewSeries(IKChartSeries** series) {
    // A list without a plot cannot add series, nor can it delete them.
    return HandOut(plot_ ? plot_->AddSeries() : nullptr, series);
}

HRESULT SeriesList::DeleteSeries(int32_t index) {
    if (!plot_ || !At(index))
        return E_INVALIDARG;
    // Must come before the erase, after which the same index names the next series.
    At(index)->LeaveGroup();
    // Only the pointer goes, and later series move down by one index. The object stays in
    // allSeries_, so a caller that still holds it can go on using it.
    items.erase(items.begin() + index);
    return S_OK;
}

HRESULT Group::SetHasUpDownBars(VARIANT_BOOL has) {
    // Both bars are switched together but are separate parts, each with its own line and fill.
    Switch<Fill<>>(kUpBars, has);
    return Switch<Fill<>>(kDownBars, has);
}

HRESULT Group::SetSizeRepresents(BubbleSizeMeaning meaning) {
    return SetWord("size_represents", meaning == BubbleSizeMeaning::Width ? "width" : "area");
}

HRESULT Group::SetSplitType(PieSplitType splitType) {
    return SetKeyword("split_by", splitType, kSplitTypes);
}

HRESULT Group::SetExplosion(int32_t percent, int32_t seriesIndex) {
    // Tested first, before the index is treated as a position in the group.
    if (seriesIndex == kAllSeries)
        return SetNumber("explosion", percent);
    // The cast turns a negative index into a huge one, so one comparison covers both ends.
    if (static_cast<size_t>(seriesIndex) >= series.items.size())
        return E_INVALIDARG;
    // Stored in the series, so it prints there and not among the group's options.
    return series.items[seriesIndex]->SetNumber("explosion", percent);
}

// Kept apart from WriteFields because each series prints the identity of its group too.
void Group::WriteIdentity(JsonWriter& json) const {
    json.Keyword("type", type, kTypeNames);
    json.Flag("secondary", axisGroup == AxisGroupId::Secondary);
}

HRESULT Series::GetIndex(int32_t* index) {
    const std::vector<Series*>& all = plot_.series.items;
    const auto position = std::ranges::find(all, this);
    // The position is the one in the plot, not in the group. A deleted series is no longer found
    // and gives E_FAIL.
    return position != all.end() ? Assign(*index, static_cast<int32_t>(position - all.begin())) : E_FAIL;
}

HRESULT Series::SetFormula(const char16_t* formula) {
    // Parsed into a local value first, so a bad formula leaves the old references and point count
    // as they were.
    std::optional<SeriesReferences> references = ParseSeriesFormula(TextOrEmpty(formula));
    if (!references)
        return E_INVALIDARG;
    references_ = std::move(*references);
    return Assign(points_.count, CountPoints(references_.values));
}

VARIANT_BOOL Series::ApplyChartType(ChartType type, uint32_t subtype, AxisGroupId axes) {
    // Looked up before the old group is left, so a refused type keeps the series where it was.
    Group* group = plot_.GroupFor(type, axes);
    if (!group)
        return VARIANT_FALSE;
    LeaveGroup();
    // Applying the same type again moves the series to the end of its group.
    group->series.items.push_back(this);
    group_ = group;
    subtype_ = subtype;
    return VARIANT_TRUE;
}

void Series::LeaveGroup() {
    // The exchange clears group_ first, so a second call does nothing.
    if (Group* group = std::exchange(group_, nullptr))
        std::erase(group->series.items, this);
}

void Series::WriteFields(JsonWriter& json) const {
    if (group_)
        group_->WriteIdentity(json);
    WriteSubtype(json, subtype_);
    json.Text("name", references_.name);
    json.Text("categories", references_.categories);
    json.Text("values", references_.values);
    json.Text("bubble_sizes", references_.bubbleSizes);
    Part::WriteFields(json);
    // Written without an object of its own, so these fields stand beside those of the series.
    format_.fill.WriteFields(json);
    points_.WriteFields(json);
    if (hasLabels_)
        json.Object("labels", [&] { labels_.WriteFields(json); });
    trendlines_.WriteFields(json);
}

std::vector<Group*> Plot::Groups() const {
    std::vector<Group*> groups;
    // The order is that in which the groups were made. A group that was emptied and filled again
    // returns to its old place.
    for (const auto& group : allGroups_) {
        if (!group->series.items.empty())
            groups.push_back(group.get());
    }
    return groups;
}

HRESULT Plot::GetItem(int32_t index, IKChartGroup** group) {
    const std::vector<Group*> groups = Groups();
    return HandOut(static_cast<size_t>(index) < groups.size() ? groups[index] : nullptr, group);
}

Series* Plot::AddSeries() {
    if (series.items.size() == kMaxSeries)
        return nullptr;
    // The owning list takes the series first; the plot's list then gets only a pointer.
    allSeries_.push_back(std::make_unique<Series>(GetOwner(), *this));
    return series.items.emplace_back(allSeries_.back().get());
}

Group* Plot::GroupFor(ChartType type, AxisGroupId axisGroup) {
    const bool exists = type >= ChartType::Area && type <= ChartType::Bubble &&
                        (axisGroup == AxisGroupId::Primary || axisGroup == AxisGroupId::Secondary);
    const std::vector<Group*> groups = Groups();
    // Bubble does not mix with other types. This rule keeps the groups in use all bubble or all
    // not, so looking at the first one is enough: a line may join columns, a bubble may not.
    if (!exists || (!groups.empty() && (groups.front()->type == ChartType::Bubble) != (type == ChartType::Bubble)))
        return nullptr;
    // Searches the emptied groups as well, so a group that comes back into use still has its
    // options.
    for (const auto& group : allGroups_) {
        if (group->type == type && group->axisGroup == axisGroup)
            return group.get();
    }
    return allGroups_.emplace_back(std::make_unique<Group>(GetOwner(), axes, type, axisGroup)).get();
}

int32_t Plot::LegendEntryCount() const {
    const std::vector<Group*> groups = Groups();
    if (!groups.empty() && (groups.front()->type == ChartType::Pie || groups.front()->type == ChartType::Doughnut))
        return groups.front()->series.items.front()->PointCount();
    return static_cast<int32_t>(series.items.size());
}

void Plot::WriteFields(JsonWriter& json) const {
    json.List("series", series.items,
              [&](const Series* one) { json.Object([&] { one->WriteFields(json); }, JsonLayout::Lines); });
    std::vector<Group*> withOptions = Groups();
    // Groups without options add nothing here, as each series already prints its type.
    std::erase_if(withOptions, [](const Group* group) { return group->IsEmpty(); });
    json.List("groups", withOptions, [&](const Group* group) {
        json.Object([&] {
            group->WriteIdentity(json);
            group->WriteFields(json);
        });
    });
    axes.Write(json);
}

}  // namespace host::chart
