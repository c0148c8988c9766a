// What hangs on a series: its points, labels, error bars and trendlines.
#pragma once

#include "host/chart/formats.h"
#include "ov/chart_series.h"

namespace host::chart {

// Holds what is set on the points, labels, error bars and trendlines of a series, and writes it
// out as JSON. Points::count ties two of them together: DataLabels reads it through a reference,
// so a change there also changes how many labels there are. Labels refer back to their collection
// and the collection to its series, so the parents must outlive them.
class Points final : public ChartObject<IKChartPoints> {
public:
    using ChartObject::ChartObject;

    HRESULT GetCount(int32_t* out) override { return Assign(*out, count); }
    HRESULT GetItem(int32_t index, IKChartPoint** point) override;

    void WriteFields(JsonWriter& json) const override { items_.Write(json, "points"); }

    // Starts at 0 and is set from outside. It limits the index of points and data labels alike.
    int32_t count = 0;

private:
    SparseItems items_;
};

class DataLabel final : public AlignedText<IKDataLabel> {
public:
    DataLabel(const Owner& owner, IKDataLabels& parent) : AlignedText(owner), parent_(parent) {}

    HRESULT GetParent(IKDataLabels** labels) override { return HandOut(&parent_, labels); }
    HRESULT GetNumberFormat(IKChartNumberFormat** format) override {
        return HandOut(&Child<NumberFormat>("number_format"), format);
    }
    HRESULT SetShowLegendKey(VARIANT_BOOL show) override { return SetFlag("show_legend_key", show); }
    HRESULT SetShowSeriesName(VARIANT_BOOL show) override { return SetFlag("show_series_name", show); }
    HRESULT SetShowCategoryName(VARIANT_BOOL show) override { return SetFlag("show_category", show); }
    HRESULT SetShowValue(VARIANT_BOOL show) override { return SetFlag("show_value", show); }
    HRESULT SetShowPercentage(VARIANT_BOOL show) override { return SetFlag("show_percentage", show); }
    HRESULT SetShowBubbleSize(VARIANT_BOOL show) override { return SetFlag("show_bubble_size", show); }
    HRESULT SetPosition(ov::DataLabelPosition position) override;
    HRESULT SetSeparator(const char16_t* separator) override { return SetString("separator", separator); }
    // Just marks the label: the object and its other settings remain, and the mark is stored like
    // any other flag.
    HRESULT Delete() override { return SetFlag("deleted", VARIANT_TRUE); }
    HRESULT SetSeparatorAuto(VARIANT_BOOL on) override { return SetFlag("automatic_separator", on); }

private:
    IKDataLabels& parent_;
};

class DataLabels final : public ChartObject<IKDataLabels> {
public:
    DataLabels(const Owner& owner, IKChartSeries& series, const Points& points)
        : ChartObject(owner), series_(series), points_(points) {}

    HRESULT GetParent(IKChartSeries** series) override { return HandOut(&series_, series); }
    // There is a label for each point, whether or not anything was set on it.
    HRESULT GetCount(int32_t* count) override { return Assign(*count, points_.count); }
    HRESULT GetItem(int32_t index, IKDataLabel** label) override {
        // Passes the collection along so that the label can answer GetParent.
        return HandOut(items_.Item<DataLabel>(index, points_.count, GetOwner(), *this), label);
    }
    HRESULT GetCommon(IKDataLabel** label) override { return HandOut(&common_, label); }

    void WriteFields(JsonWriter& json) const override;

private:
    IKChartSeries& series_;
    const Points& points_;
    // Of the same class as the single labels, so it takes the same settings and has the same
    // parent.
    DataLabel common_{GetOwner(), *this};
    SparseItems items_;
};

class ErrorBars final : public ChartObject<IKErrorBars> {
public:
    using ChartObject::ChartObject;

    HRESULT SetInclude(ov::ErrorBarDirection direction, ov::ErrorBarInclude include) override;
    HRESULT SetType(ov::ErrorBarDirection direction, ov::ErrorBarType type) override;
    HRESULT GetBorder(ov::ErrorBarDirection direction, IKChartBorder** border) override {
        return Along(direction).GetBorder(border);
    }
    HRESULT SetAmount(ov::ErrorBarDirection direction, double amount) override {
        return Along(direction).SetNumber("amount", amount);
    }
    HRESULT SetCustomValues(ov::ErrorBarSide side, const char16_t* values) override;

private:
    // The settings for one direction share one child, so border, amount and type stay together. A
    // direction other than X counts as y.
    Lines<>& Along(ov::ErrorBarDirection direction) {
        return Child<Lines<>>(direction == ov::ErrorBarDirection::X ? "x" : "y");
    }
};

class Trendlines final : public ChartObject<IKTrendlines> {
public:
    using ChartObject::ChartObject;

    HRESULT Add(IKTrendline** trendline) override;

    void WriteFields(JsonWriter& json) const override;

private:
    // Held by pointer so that trendlines already handed out keep their address when the vector
    // grows.
    std::vector<std::unique_ptr<Part>> lines_;
};

}  // namespace host::chart
