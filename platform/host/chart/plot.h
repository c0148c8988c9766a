// The series of a chart, and the groups that they form by type and axes.
#pragma once

#include "host/chart/axes.h"
#include "host/chart/series_formula.h"
#include "host/chart/series_parts.h"

namespace host::chart {

// Keeps the series of a chart and sorts them into groups that share a chart type and an axis
// group. Plot holds the Series and Group objects, and the links between them are plain pointers
// and references. A series begins without a group; ApplyChartType receives the type and axes, and
// Plot::GroupFor yields the group for such a pair. Most setters hand a value and a text key to the
// base class, and WriteFields puts the fields into JSON.
class Plot;
class Series;

// Series in the order in which they came. Only the chart's own list, which has a plot, can be changed.
class SeriesList final : public ChartObject<IKSeriesCollection> {
public:
    // A group builds its list from an owner alone, which leaves the plot null and the list fixed;
    // Plot passes itself for the chart's own list.
    explicit SeriesList(const Owner& owner, Plot* plot = nullptr) : ChartObject(owner), plot_(plot) {}

    HRESULT GetCount(int32_t* count) override { return Assign(*count, static_cast<int32_t>(items.size())); }
    HRESULT GetItem(int32_t index, IKChartSeries** series) override;
    HRESULT NewSeries(IKChartSeries** series) override;
    HRESULT DeleteSeries(int32_t index) override;

    // Not owned: the Series objects belong to Plot::allSeries_, so taking an entry out of here
    // destroys nothing.
    std::vector<Series*> items;

private:
    // The cast turns a negative index into a huge one, so a single test covers both ends: with 3
    // items, -1 and 3 give null and 2 gives the last.
    Series* At(int32_t index) const { return static_cast<size_t>(index) < items.size() ? items[index] : nullptr; }

    Plot* plot_;
};

class Group final : public ChartObject<IKChartGroup> {
public:
    Group(const Owner& owner, Axes& axes, ov::ChartType chartType, ov::AxisGroupId axisGroupId)
        : ChartObject(owner), type(chartType), axisGroup(axisGroupId), axes_(axes) {}

    HRESULT GetType(ov::ChartType* out) override { return Assign(*out, type); }
    HRESULT GetAxisGroup(IKAxisGroup** group) override { return axes_.GetAxisGroup(axisGroup, group); }
    HRESULT GetSeriesCollection(IKSeriesCollection** list) override { return HandOut(&series, list); }
    HRESULT GetDownBars(IKChartFill** bars) override { return HandOut(Switched<Fill<>>(kDownBars), bars); }
    HRESULT GetDropLines(IKChartLines** lines) override { return HandOut(Switched<Lines<>>(kDropLines), lines); }
    HRESULT GetHiLoLines(IKChartLines** lines) override { return HandOut(Switched<Lines<>>(kHiLoLines), lines); }
    HRESULT GetUpBars(IKChartFill** bars) override { return HandOut(Switched<Fill<>>(kUpBars), bars); }
    // Must use the same key and part type as GetDropLines, or the getter would look for another
    // part than the one switched here.
    HRESULT SetHasDropLines(VARIANT_BOOL has) override { return Switch<Lines<>>(kDropLines, has); }
    HRESULT SetHasUpDownBars(VARIANT_BOOL has) override;
    HRESULT SetHasHiLoLines(VARIANT_BOOL has) override { return Switch<Lines<>>(kHiLoLines, has); }
    HRESULT GetDoughnutHoleSize(int32_t* percent) override { return Get(kHoleSize, percent); }
    HRESULT SetDoughnutHoleSize(int32_t percent) override { return SetNumber(kHoleSize.key, percent); }
    HRESULT GetFirstSliceAngle(int32_t* degrees) override { return Get(kFirstSliceAngle, degrees); }
    HRESULT SetFirstSliceAngle(int32_t degrees) override { return SetNumber(kFirstSliceAngle.key, degrees); }
    HRESULT SetGapWidth(uint32_t percent) override { return SetNumber("gap_width", percent); }
    HRESULT GetOverlap(int32_t* percent) override { return Get(kOverlap, percent); }
    HRESULT SetOverlap(int32_t percent) override { return SetNumber(kOverlap.key, percent); }
    HRESULT SetVaryByCategories(VARIANT_BOOL vary) override { return SetFlag("vary_colors", vary); }
    HRESULT SetSizeRepresents(ov::BubbleSizeMeaning meaning) override;
    HRESULT SetBubbleScale(int32_t percent) override { return SetNumber("bubble_scale", percent); }
    HRESULT SetShowNegativeBubbles(VARIANT_BOOL show) override { return SetFlag("show_negative_bubbles", show); }
    HRESULT SetSplitType(ov::PieSplitType splitType) override;
    HRESULT GetSecondPlotSize(int32_t* percent) override { return Get(kSecondPlotSize, percent); }
    HRESULT SetSecondPlotSize(int32_t percent) override { return SetNumber(kSecondPlotSize.key, percent); }
    HRESULT SetShade(VARIANT_BOOL shade) override { return SetFlag("shaded", shade); }
    HRESULT SetExplosion(int32_t percent, int32_t seriesIndex) override;
    HRESULT SetAutoSplit(VARIANT_BOOL on) override { return SetFlag("automatic_split", on); }

    // The fields "type" and "secondary".
    void WriteIdentity(JsonWriter& json) const;

    // Type and axis group are fixed for the group's life, so a series that changes either has to
    // move to another group.
    const ov::ChartType type;
    const ov::AxisGroupId axisGroup;
    SeriesList series{GetOwner()};

private:
    // Ties a key to the value reported while none is set, so that getter and setter cannot drift
    // apart. Settings without a getter, such as "gap_width", give their key in place.
    struct Option {
        const char* key;
        int32_t usual;
    };

    static constexpr Option kHoleSize = {"hole_size", 50};
    static constexpr Option kFirstSliceAngle = {"first_slice_angle", 0};
    static constexpr Option kOverlap = {"overlap", 0};
    static constexpr Option kSecondPlotSize = {"second_plot_size", 75};
    static constexpr char kUpBars[] = "up_bars";
    static constexpr char kDownBars[] = "down_bars";
    static constexpr char kDropLines[] = "drop_lines";
    static constexpr char kHiLoLines[] = "high_low_lines";

    // Reads the number as a double and cuts it to a whole one. With nothing stored, the usual
    // value comes back, so the hole size reads 50 until one is set.
    HRESULT Get(const Option& option, int32_t* value) const {
        return Assign(*value, static_cast<int32_t>(ValueOr<double>(option.key, option.usual)));
    }

    Axes& axes_;
};

class Series final : public ChartObject<IKChartSeries> {
public:
    Series(const Owner& owner, Plot& plot) : ChartObject(owner), plot_(plot) {}

    HRESULT GetIndex(int32_t* index) override;
    HRESULT GetFormat(IKSeriesFormat** format) override { return HandOut(&format_, format); }
    HRESULT GetPoints(IKChartPoints** points) override { return HandOut(&points_, points); }
    // The labels exist from the start and the flag merely decides whether they are handed out.
    // What was set on them therefore outlasts switching them off and on again.
    HRESULT GetDataLabels(IKDataLabels** labels) override { return HandOut(hasLabels_ ? &labels_ : nullptr, labels); }
    HRESULT GetErrorBars(IKErrorBars** bars) override { return HandOut(Switched<ErrorBars>(kErrorBars), bars); }
    HRESULT GetLeaderLines(IKChartLines** lines) override { return HandOut(&Child<Lines<>>("leader_lines"), lines); }
    HRESULT SetFormula(const char16_t* formula) override;
    // Compares with VARIANT_FALSE rather than VARIANT_TRUE, which is -1, so that a plain 1 also
    // counts as on.
    HRESULT SetHasDataLabels(VARIANT_BOOL has) override { return Assign(hasLabels_, has != VARIANT_FALSE); }
    HRESULT SetHasErrorBars(VARIANT_BOOL has) override { return Switch<ErrorBars>(kErrorBars, has); }
    HRESULT SetPlotOrder(int32_t order) override { return SetNumber("order", order); }
    HRESULT SetSmooth(VARIANT_BOOL smooth) override { return SetFlag("smooth", smooth); }
    HRESULT SetBubble3D(VARIANT_BOOL on) override { return SetFlag("bubble_3d", on); }
    // Answers with a VARIANT_BOOL, unlike its neighbours. An S_OK returned here would be 0 and
    // read as failure.
    VARIANT_BOOL ApplyChartType(ov::ChartType type, uint32_t subtype, ov::AxisGroupId axes) override;
    HRESULT GetTrendlines(IKTrendlines** trendlines) override { return HandOut(&trendlines_, trendlines); }

    int32_t PointCount() const { return points_.count; }
    void LeaveGroup();
    void WriteFields(JsonWriter& json) const override;

private:
    class Format final : public ChartObject<IKSeriesFormat> {
    public:
        using ChartObject::ChartObject;

        HRESULT GetFill(IKChartFill** out) override { return HandOut(&fill, out); }

        Fill<> fill{GetOwner()};
    };

    static constexpr char kErrorBars[] = "error_bars";

    Plot& plot_;
    Group* group_ = nullptr;
    uint32_t subtype_ = ov::ChartSubtype::kPlain;
    SeriesReferences references_;
    bool hasLabels_ = false;
    Format format_{GetOwner()};
    Points points_{GetOwner()};
    // Keeps references to this series and to points_, so labels and points go by one count.
    // Copying or moving a Series would leave them tied to the old object.
    DataLabels labels_{GetOwner(), *this, points_};
    Trendlines trendlines_{GetOwner()};
};

// Owns every series and group that the chart has had, as a filter may still hold one that is gone.
class Plot final : public ChartObject<IKChartGroups> {
public:
    using ChartObject::ChartObject;

    // Counts just the groups in use: if three were made and one has lost its last series, the
    // answer is 2.
    HRESULT GetCount(int32_t* count) override { return Assign(*count, static_cast<int32_t>(Groups().size())); }
    HRESULT GetItem(int32_t index, IKChartGroup** group) override;

    // Null when the chart is full.
    Series* AddSeries();
    // Null for a type or axes that do not exist, and for bubbles beside any other type.
    Group* GroupFor(ov::ChartType type, ov::AxisGroupId axisGroup);
    // A pie's legend names its slices, any other its series.
    int32_t LegendEntryCount() const;
    void WriteFields(JsonWriter& json) const override;

    // Groups hold a reference to an Axes. As this member stands ahead of allGroups_, it is
    // destroyed after them.
    Axes axes{GetOwner()};
    SeriesList series{GetOwner(), this};

private:
    // Those that have a series.
    std::vector<Group*> Groups() const;

    // Held by pointer so that a series keeps its address when the vector grows; SeriesList::items
    // relies on that.
    std::vector<std::unique_ptr<Series>> allSeries_;
    std::vector<std::unique_ptr<Group>> allGroups_;
};

}  // namespace host::chart
