// The lines, fills and fonts that the parts of a chart share.
#pragma once

#include "ov/cell_format.h"
#include "ov/chart_codes.h"
#include "win32/global_memory.h"
#include "win32/unknown.h"
#include "win32/variant.h"

struct IKChartBorder : IUnknown {
    virtual HRESULT SetLineStyle(ov::ChartLineStyle style) = 0;
    virtual HRESULT SetColorIndex(int32_t index) = 0;
    virtual HRESULT SetWeight(int32_t twips) = 0;
    virtual HRESULT SetUseColorIndex(VARIANT_BOOL use) = 0;
};

// The fill of an area. A texture's block is only borrowed for the call.
struct IKChartInterior : IUnknown {
    virtual HRESULT SetColorIndex(int32_t index) = 0;
    virtual HRESULT SetPatternColorIndex(int32_t index) = 0;
    virtual HRESULT SetNoFill() = 0;
    virtual HRESULT SetSolid() = 0;
    virtual HRESULT SetOneColorGradient(ov::GradientStyle style, int32_t variant, float degree) = 0;
    virtual HRESULT SetTwoColorGradient(ov::GradientStyle style, int32_t variant) = 0;
    virtual HRESULT SetPresetGradient(ov::GradientStyle style, int32_t variant, int32_t preset) = 0;
    virtual HRESULT SetPresetTexture(HGLOBAL picture, const char16_t* name, int32_t texture) = 0;
    virtual HRESULT SetUserTexture(HGLOBAL picture, const char16_t* name) = 0;
    virtual HRESULT SetGradientStops(ov::GradientStyle style, int32_t variant, int32_t preset,
                                     const ov::ChartGradientStop* stops, uint32_t count) = 0;
    virtual HRESULT SetUseColorIndex(VARIANT_BOOL use) = 0;
    virtual HRESULT SetUsePatternColorIndex(VARIANT_BOOL use) = 0;
    virtual HRESULT SetForeColor(ov::ChartRgb color) = 0;
    virtual HRESULT SetBackColor(ov::ChartRgb color) = 0;
};

struct IKChartFont : IUnknown {
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(const char16_t* name) = 0;
    virtual HRESULT GetSize(uint16_t* twips) = 0;
    virtual HRESULT SetSize(uint16_t twips) = 0;
    virtual HRESULT GetColorIndex(int32_t* index) = 0;
    virtual HRESULT SetColorIndex(int32_t index) = 0;
    virtual HRESULT GetUnderline(ov::Underline* underline) = 0;
    virtual HRESULT SetUnderline(ov::Underline underline) = 0;
    virtual HRESULT SetBackground(ov::ChartFontBackground background) = 0;
    virtual HRESULT SetAutoScale(VARIANT_BOOL on) = 0;
    virtual HRESULT GetBold(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetBold(VARIANT_BOOL on) = 0;
    virtual HRESULT GetItalic(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetItalic(VARIANT_BOOL on) = 0;
    virtual HRESULT GetStrikethrough(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetStrikethrough(VARIANT_BOOL on) = 0;
    virtual HRESULT GetSuperscript(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetSuperscript(VARIANT_BOOL on) = 0;
    virtual HRESULT GetSubscript(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetSubscript(VARIANT_BOOL on) = 0;
    virtual HRESULT SetUseColorIndex(VARIANT_BOOL use) = 0;
    virtual HRESULT SetColor(ov::ChartArgb color) = 0;
};

struct IKChartNumberFormat : IUnknown {
    virtual HRESULT SetFormatString(const char16_t* format) = 0;
    virtual HRESULT SetBuiltinFormat(const char16_t* number) = 0;
    virtual HRESULT SetLinkedToSource(VARIANT_BOOL linked) = 0;
};

// A part that is only a line: gridlines, drop lines, high-low lines, leader lines.
struct IKChartLines : IUnknown {
    virtual HRESULT GetBorder(IKChartBorder** border) = 0;
};

// A part with an outline and a fill: up and down bars, a legend key, the fill of a series.
struct IKChartFill : IKChartLines {
    virtual HRESULT GetInterior(IKChartInterior** interior) = 0;
};

// A filled part that shows text.
struct IKChartTextBox : IKChartFill {
    virtual HRESULT GetFont(IKChartFont** font) = 0;
};

// A text box whose text can be aligned and turned: titles and labels.
struct IKChartAlignedText : IKChartTextBox {
    virtual HRESULT SetHorizontalAlignment(int32_t code) = 0;
    virtual HRESULT SetVerticalAlignment(int32_t code) = 0;
    virtual HRESULT SetOrientation(int32_t code) = 0;
    virtual HRESULT SetReadingOrder(int32_t code) = 0;
};

// The title of a chart or of an axis.
struct IKChartTitle : IKChartAlignedText {
    virtual HRESULT SetText(const char16_t* text) = 0;
};
