// The host's charts. Every getter hands out a counted reference, or none for a part that the chart does not have
// (a bad index, a title that is switched off). Texts are copied.
#pragma once

#include "ov/book.h"
#include "ov/chart_axes.h"
#include "ov/chart_format.h"
#include "ov/chart_series.h"
#include "ov/shape.h"

struct IKChart;

// A part of the chart that the host lays out itself until it is given a place.
struct IKChartPlacedBox : IKChartTextBox {
    virtual HRESULT SetAutoPlacement(VARIANT_BOOL automatic) = 0;
    virtual HRESULT SetRect(const RECT* rect) = 0;
};

using IKChartArea = IKChartPlacedBox;
using IKPlotArea = IKChartPlacedBox;

struct IKLegendEntry : IUnknown {
    virtual HRESULT GetFont(IKChartFont** font) = 0;
    virtual HRESULT GetLegendKey(IKChartFill** key) = 0;
    virtual HRESULT Delete() = 0;
};

struct IKLegendEntries : IUnknown {
    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, IKLegendEntry** entry) = 0;
};

struct IKChartLegend : IKChartPlacedBox {
    virtual HRESULT GetLegendEntries(IKLegendEntries** entries) = 0;
    virtual HRESULT SetPlacementX(ov::LegendPlacementX placement) = 0;
    virtual HRESULT SetPlacementY(ov::LegendPlacementY placement) = 0;
    virtual HRESULT SetPlacementExtra(VARIANT_BOOL stacked) = 0;
};

struct IKDataTable : IKChartLines {
    virtual HRESULT GetFont(IKChartFont** font) = 0;
    virtual HRESULT SetShowLegendKey(VARIANT_BOOL show) = 0;
    virtual HRESULT SetHasBorderHorizontal(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasBorderVertical(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasBorderOutline(VARIANT_BOOL has) = 0;
};

struct IKSeriesFormulaBuilder : IUnknown {
    virtual HRESULT BuildSeriesFormula(IKChart* chart, const char16_t* name, const char16_t* values,
                                       const char16_t* categories, const char16_t* bubbleSizes, BSTR* formula) = 0;
};

// The chart's tie to the workbook that holds its data.
struct IKChartDataHost : IUnknown {
    static constexpr IID kIid = MakeGuid("175CC3CE-175F-427A-BA00-128E08B50942");
    virtual HRESULT BindSheet(IKSheet* sheet) = 0;
    virtual HRESULT GetFormulaBuilder(IKSeriesFormulaBuilder** builder) = 0;
};

// What a shape of the drawing layer holds of a chart. It keeps the chart alive.
struct IKChartFrame : IKShapeContentObject {
    virtual HRESULT SetScaleX(double factor) = 0;
    virtual HRESULT SetScaleY(double factor) = 0;
};

struct IKChart : IUnknown {
    static constexpr IID kIid = MakeGuid("3F8C52A1-6D04-4B7E-9A35-C1E07B94D201");

    virtual HRESULT GetFrame(IKChartFrame** frame) = 0;
    virtual HRESULT GetAxes(IKChartAxes** axes) = 0;
    virtual HRESULT GetChartGroups(IKChartGroups** groups) = 0;
    virtual HRESULT GetSeriesCollection(IKSeriesCollection** series) = 0;
    virtual HRESULT GetChartArea(IKChartArea** area) = 0;
    virtual HRESULT GetPlotArea(IKPlotArea** area) = 0;
    virtual HRESULT GetTitle(IKChartTitle** title) = 0;
    virtual HRESULT GetDataTable(IKDataTable** table) = 0;
    virtual HRESULT GetLegend(IKChartLegend** legend) = 0;
    // An object that answers IKChartDataHost.
    virtual HRESULT GetDataHost(IUnknown** host) = 0;
    virtual HRESULT SetHasTitle(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasDataTable(VARIANT_BOOL has) = 0;
    virtual HRESULT SetHasLegend(VARIANT_BOOL has) = 0;
    virtual HRESULT SetDisplayBlanksAs(ov::ChartBlanks blanks) = 0;
    // While an aspect is suspended, the host does not bring it up to date after each change.
    virtual HRESULT SetUpdateState(int32_t aspect, VARIANT_BOOL suspended) = 0;
    // Whether the title is taken from the name of the only series.
    virtual HRESULT SetTitleOption(int32_t automatic) = 0;

    static constexpr int32_t kLayoutAspect = 1;
};

// Makes an empty chart for a sheet. `palette` is the palette service of the sheet's book.
OV_API HRESULT _ovchart_CreateChart(IKSheet* sheet, IKChart** chart, IKChartFrame** frame, IKPalette* palette);
