// The axes of a chart.
#pragma once

#include "ov/chart_format.h"

// Declares the COM interfaces that lead a caller to a chart's axis and set it up. The path runs
// from IKChartAxes by group id to an IKAxisGroup, then by axis type to an IKChartAxis, and from
// there to its tick labels, title and gridlines. The axis's own line comes from the GetBorder it
// inherits. Calls go by vtable slot, so the order of the methods must stay the same on both sides
// of the interface.
struct IKTickLabels : IUnknown {
    virtual HRESULT GetFont(IKChartFont** font) = 0;
    virtual HRESULT GetNumberFormat(IKChartNumberFormat** format) = 0;
};

// Inherits font, fill and alignment, but has no SetText as IKChartTitle has.
struct IKDisplayUnitLabel : IKChartAlignedText {
    virtual HRESULT SetOffset(int32_t dx, int32_t dy) = 0;
};

struct IKChartAxis : IKChartLines {
    virtual HRESULT GetTickLabels(IKTickLabels** labels) = 0;
    virtual HRESULT GetTitle(IKChartTitle** title) = 0;
    virtual HRESULT GetDisplayUnitLabel(IKDisplayUnitLabel** label) = 0;
    virtual HRESULT GetMajorGridlines(IKChartLines** lines) = 0;
    virtual HRESULT GetMinorGridlines(IKChartLines** lines) = 0;
    // The major, minor and base units and the tick label spacing pair a value setter with an
    // automatic switch; the minimum and maximum have only the value. VARIANT_TRUE is -1, not 1.
    virtual HRESULT SetMajorUnitAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetMinorUnitAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetBaseUnitAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetTickLabelSpacingAuto(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetHasTitle(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasDisplayUnitLabel(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasMajorGridlines(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasMinorGridlines(VARIANT_BOOL has) = 0;
    virtual HRESULT SetVisible(VARIANT_BOOL visible) = 0;
    virtual HRESULT SetCategoryType(ov::AxisCategoryType type) = 0;
    virtual HRESULT SetScaleType(ov::AxisScaleType type) = 0;
    virtual HRESULT SetReversePlotOrder(VARIANT_BOOL reversed) = 0;
    virtual HRESULT SetCrossesBetween(VARIANT_BOOL between) = 0;
    virtual HRESULT SetCrosses(ov::AxisCrossing position) = 0;
    virtual HRESULT SetTickLabelPosition(ov::TickLabelPosition position) = 0;
    virtual HRESULT SetTickLabelSpacing(int32_t categories) = 0;
    // The codes count up from Trillions at -10, so Thousands is -3 and Hundreds is -2.
    virtual HRESULT SetDisplayUnit(ov::DisplayUnit unit) = 0;
    virtual HRESULT SetMajorTickMark(ov::TickMark mark) = 0;
    virtual HRESULT SetMajorUnit(double unit) = 0;
    virtual HRESULT SetMinorTickMark(ov::TickMark mark) = 0;
    virtual HRESULT SetMinorUnit(double unit) = 0;
    virtual HRESULT SetMaximum(double value) = 0;
    virtual HRESULT SetMinimum(double value) = 0;
    virtual HRESULT SetBaseUnit(ov::TimeUnit unit) = 0;
    virtual HRESULT SetMajorUnitScale(ov::TimeUnit unit) = 0;
    virtual HRESULT SetMinorUnitScale(ov::TimeUnit unit) = 0;
};

// The primary or the secondary axes. A chart always hands out the same object for each.
struct IKAxisGroup : IUnknown {
    virtual HRESULT GetAxis(ov::AxisType type, IKChartAxis** axis) = 0;
};

struct IKChartAxes : IUnknown {
    virtual HRESULT GetAxisGroup(ov::AxisGroupId id, IKAxisGroup** group) = 0;
};
