// The series of a chart, their points and labels, and the groups that series of one type form.
#pragma once

#include "ov/chart_axes.h"
#include "ov/chart_format.h"

// Declares the interfaces that create the series of a chart and format them and their parts.
// IKSeriesCollection makes, finds and deletes series; a series leads on to its points, labels,
// error bars and trendlines. Options that series of one type share sit on IKChartGroup instead.
// ApplyChartType ties the two together: it can move a series to another group, so shared options
// belong on the group that the series ends up in.
struct IKChartSeries;
// Declared ahead because IKDataLabel::GetParent names it before its definition, just as
// IKDataLabels::GetParent names IKChartSeries.
struct IKDataLabels;

struct IKMarkerFormat : IUnknown {
    virtual HRESULT SetMarkerStyle(ov::MarkerStyle style) = 0;
    // This pair takes 0xFFBBGGRR, while SetBorderColor and SetFillColor take 0xFFRRGGBB. Opaque
    // red is 0xFF0000FF here and 0xFFFF0000 there; the two struct types keep the compiler from
    // accepting one for the other.
    virtual HRESULT SetBorderRgb(ov::ChartAbgr color) = 0;
    virtual HRESULT SetFillRgb(ov::ChartAbgr color) = 0;
    // A twip is a twentieth of a point, so a marker of 7 points is 140.
    virtual HRESULT SetMarkerSize(int32_t twips) = 0;
    virtual HRESULT SetBorderAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetFillAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetBorderColor(ov::ChartArgb color) = 0;
    virtual HRESULT SetFillColor(ov::ChartArgb color) = 0;
};

struct IKChartPoint : IKChartFill {
    virtual HRESULT GetMarkerFormat(IKMarkerFormat** marker) = 0;
    virtual HRESULT SetExplosion(int32_t percent) = 0;
    virtual HRESULT SetSecondaryPlot(VARIANT_BOOL secondary) = 0;
    virtual HRESULT SetBubble3D(VARIANT_BOOL on) = 0;
};

// One point for each cell of the series' values.
struct IKChartPoints : IUnknown {
    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, IKChartPoint** point) = 0;
};

struct IKDataLabel : IKChartAlignedText {
    // Together with IKDataLabels::GetParent this leads from a single label back to its series in
    // two steps.
    virtual HRESULT GetParent(IKDataLabels** labels) = 0;
    virtual HRESULT GetNumberFormat(IKChartNumberFormat** format) = 0;
    // The show switches are separate, so one label can combine several parts, such as series name
    // and value, with the separator between them.
    virtual HRESULT SetShowLegendKey(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShowSeriesName(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShowCategoryName(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShowValue(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShowPercentage(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShowBubbleSize(VARIANT_BOOL show) = 0;
    virtual HRESULT SetPosition(ov::DataLabelPosition position) = 0;
    virtual HRESULT SetSeparator(const char16_t* separator) = 0;
    virtual HRESULT Delete() = 0;
    virtual HRESULT SetSeparatorAuto(VARIANT_BOOL automatic) = 0;
};

struct IKDataLabels : IUnknown {
    virtual HRESULT GetParent(IKChartSeries** series) = 0;
    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, IKDataLabel** label) = 0;
    // The label that stands for all labels of the series.
    virtual HRESULT GetCommon(IKDataLabel** label) = 0;
};

// One object serves both directions, so most calls name the direction. Custom values name a side
// instead, since plus and minus have texts of their own. The two codes do not convert by a cast: X
// is 1 as a direction, but 1 as a side is YMinus.
struct IKErrorBars : IUnknown {
    virtual HRESULT SetInclude(ov::ErrorBarDirection direction, ov::ErrorBarInclude include) = 0;
    virtual HRESULT SetType(ov::ErrorBarDirection direction, ov::ErrorBarType type) = 0;
    virtual HRESULT GetBorder(ov::ErrorBarDirection direction, IKChartBorder** border) = 0;
    virtual HRESULT SetAmount(ov::ErrorBarDirection direction, double amount) = 0;
    virtual HRESULT SetCustomValues(ov::ErrorBarSide side, const char16_t* values) = 0;
};

struct IKTrendline : IKChartLines {
    // MovingAverage is 0, so a zeroed type is a valid one and does not mean that no type was
    // chosen.
    virtual HRESULT SetType(ov::TrendlineType type) = 0;
    virtual HRESULT SetBackward(double periods) = 0;
    virtual HRESULT SetForward(double periods) = 0;
    virtual HRESULT SetOrder(int32_t order) = 0;
    virtual HRESULT SetPeriod(int32_t period) = 0;
    // Every double is a possible intercept, so leaving the choice to the host needs the separate
    // switch SetInterceptAuto.
    virtual HRESULT SetIntercept(double value) = 0;
    virtual HRESULT SetInterceptAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetDisplayEquation(VARIANT_BOOL show) = 0;
    virtual HRESULT SetDisplayRSquared(VARIANT_BOOL show) = 0;
    virtual HRESULT SetShown(VARIANT_BOOL shown) = 0;
    virtual HRESULT SetName(const char16_t* name) = 0;
    virtual HRESULT SetNameAuto(VARIANT_BOOL automatic) = 0;
};

// Offers no count or lookup, so the caller sets up a trendline through the pointer that Add
// returns, its type included.
struct IKTrendlines : IUnknown {
    virtual HRESULT Add(IKTrendline** trendline) = 0;
};

struct IKSeriesFormat : IUnknown {
    virtual HRESULT GetFill(IKChartFill** fill) = 0;
};

// Mind the result of ApplyChartType, which is a VARIANT_BOOL and not an HRESULT. Its false is 0,
// the value of S_OK, and its true is -1, so SUCCEEDED would read both the wrong way round.
struct IKChartSeries : IUnknown {
    virtual HRESULT GetIndex(int32_t* index) = 0;
    virtual HRESULT GetFormat(IKSeriesFormat** format) = 0;
    virtual HRESULT GetPoints(IKChartPoints** points) = 0;
    virtual HRESULT GetDataLabels(IKDataLabels** labels) = 0;
    virtual HRESULT GetErrorBars(IKErrorBars** bars) = 0;
    virtual HRESULT GetLeaderLines(IKChartLines** lines) = 0;
    // Takes a text that IKSeriesFormulaBuilder made.
    virtual HRESULT SetFormula(const char16_t* formula) = 0;
    virtual HRESULT SetHasDataLabels(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasErrorBars(VARIANT_BOOL has) = 0;
    virtual HRESULT SetPlotOrder(int32_t order) = 0;
    virtual HRESULT SetSmooth(VARIANT_BOOL smooth) = 0;
    virtual HRESULT SetBubble3D(VARIANT_BOOL on) = 0;
    // Moves the series into the chart group of that type and those axes; false when the chart cannot have one.
    virtual VARIANT_BOOL ApplyChartType(ov::ChartType type, uint32_t subtype, ov::AxisGroupId axes) = 0;
    virtual HRESULT GetTrendlines(IKTrendlines** trendlines) = 0;
};

struct IKSeriesCollection : IUnknown {
    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, IKChartSeries** series) = 0;
    // Takes neither data nor type; they follow through SetFormula and ApplyChartType on the series
    // returned.
    virtual HRESULT NewSeries(IKChartSeries** series) = 0;
    virtual HRESULT DeleteSeries(int32_t index) = 0;
};

// The series of one type on one group of axes, and the options they share.
struct IKChartGroup : IUnknown {
    // Type and axes can only be read here, because a series changes them by moving to another
    // group.
    virtual HRESULT GetType(ov::ChartType* type) = 0;
    // A chart hands out one object for each axis group, so comparing this pointer with the one
    // from IKChartAxes::GetAxisGroup tells primary from secondary.
    virtual HRESULT GetAxisGroup(IKAxisGroup** group) = 0;
    // The group's series, for reading only.
    virtual HRESULT GetSeriesCollection(IKSeriesCollection** series) = 0;
    virtual HRESULT GetDownBars(IKChartFill** bars) = 0;
    virtual HRESULT GetDropLines(IKChartLines** lines) = 0;
    virtual HRESULT GetHiLoLines(IKChartLines** lines) = 0;
    virtual HRESULT GetUpBars(IKChartFill** bars) = 0;
    virtual HRESULT SetHasDropLines(VARIANT_BOOL has) = 0;
    // One switch covers both kinds of bar, though GetUpBars and GetDownBars give separate objects
    // to format.
    virtual HRESULT SetHasUpDownBars(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasHiLoLines(VARIANT_BOOL has) = 0;
    virtual HRESULT GetDoughnutHoleSize(int32_t* percent) = 0;
    virtual HRESULT SetDoughnutHoleSize(int32_t percent) = 0;
    virtual HRESULT GetFirstSliceAngle(int32_t* degrees) = 0;
    virtual HRESULT SetFirstSliceAngle(int32_t degrees) = 0;
    virtual HRESULT SetGapWidth(uint32_t percent) = 0;
    virtual HRESULT GetOverlap(int32_t* percent) = 0;
    virtual HRESULT SetOverlap(int32_t percent) = 0;
    virtual HRESULT SetVaryByCategories(VARIANT_BOOL vary) = 0;
    // With Area, a bubble of four times the value is twice as wide; with Width it is four times as
    // wide.
    virtual HRESULT SetSizeRepresents(ov::BubbleSizeMeaning meaning) = 0;
    virtual HRESULT SetBubbleScale(int32_t percent) = 0;
    virtual HRESULT SetShowNegativeBubbles(VARIANT_BOOL show) = 0;
    virtual HRESULT SetSplitType(ov::PieSplitType type) = 0;
    virtual HRESULT GetSecondPlotSize(int32_t* percent) = 0;
    virtual HRESULT SetSecondPlotSize(int32_t percent) = 0;
    virtual HRESULT SetShade(VARIANT_BOOL shade) = 0;
    // Pulls out the slices of one series, or of all for kAllSeries.
    virtual HRESULT SetExplosion(int32_t percent, int32_t series) = 0;
    virtual HRESULT SetAutoSplit(VARIANT_BOOL automatic) = 0;

    // Negative, to stay apart from the index of a single series in SetExplosion.
    static constexpr int32_t kAllSeries = -1;
};

struct IKChartGroups : IUnknown {
    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, IKChartGroup** group) = 0;
};
