// Lines, fills, fonts and number formats, and the parts that are made of them.
#pragma once

#include "host/chart/part.h"

namespace host::chart {

// The settings of one line, usually made on demand by Lines::GetBorder under the key "line". The
// object has no fields of its own, so a border that was fetched but never set stays empty and is
// not printed.
class Border final : public ChartObject<IKChartBorder> {
public:
    using ChartObject::ChartObject;

    HRESULT SetLineStyle(ov::ChartLineStyle style) override;
    // The index is turned into a color text at once. A later change of the book's palette does not
    // reach a color that is already stored.
    HRESULT SetColorIndex(int32_t index) override { return SetIndexedColor("color", index); }
    // The stored value is in points: 15 twips become 0.75.
    HRESULT SetWeight(int32_t twips) override { return SetPoints("weight", twips); }
    HRESULT SetUseColorIndex(VARIANT_BOOL use) override { return SetFlag("from_palette", use); }
};

// The settings of one fill. Each kind of fill writes its name to "type", so the last call decides
// the kind. The two colors have two setters each, one by palette index and one by RGB value, and
// both write the same key.
class Interior final : public ChartObject<IKChartInterior> {
public:
    using ChartObject::ChartObject;

    HRESULT SetColorIndex(int32_t index) override { return SetIndexedColor("color", index); }
    // Shares "second_color" with SetBackColor; the later call wins.
    HRESULT SetPatternColorIndex(int32_t index) override { return SetIndexedColor("second_color", index); }
    HRESULT SetNoFill() override { return SetWord("type", "none"); }
    HRESULT SetSolid() override { return SetWord("type", "solid"); }
    HRESULT SetOneColorGradient(ov::GradientStyle style, int32_t variant, float degree) override;
    HRESULT SetTwoColorGradient(ov::GradientStyle style, int32_t variant) override;
    HRESULT SetPresetGradient(ov::GradientStyle style, int32_t variant, int32_t preset) override;
    HRESULT SetPresetTexture(HGLOBAL picture, const char16_t* name, int32_t texture) override;
    HRESULT SetUserTexture(HGLOBAL picture, const char16_t* name) override;
    HRESULT SetGradientStops(ov::GradientStyle style, int32_t variant, int32_t preset,
                             const ov::ChartGradientStop* stops, uint32_t count) override;
    HRESULT SetUseColorIndex(VARIANT_BOOL use) override { return SetFlag("from_palette", use); }
    HRESULT SetUsePatternColorIndex(VARIANT_BOOL use) override { return SetFlag("second_from_palette", use); }
    // Shares "color" with SetColorIndex; the later call wins.
    HRESULT SetForeColor(ov::ChartRgb color) override { return SetWord("color", ColorText(color.word)); }
    HRESULT SetBackColor(ov::ChartRgb color) override { return SetWord("second_color", ColorText(color.word)); }

private:
    // Writes the type, direction and variant that all gradients share. The public setters call it
    // before they add a degree, a preset or stops.
    HRESULT SetGradient(const char* type, ov::GradientStyle style, int32_t variant);
    HRESULT SetTexture(const char* type, HGLOBAL picture, const char16_t* name);
};

// What was never set is as in the book's default font.
class Font final : public ChartObject<IKChartFont> {
public:
    using ChartObject::ChartObject;

    HRESULT GetName(BSTR* name) override;
    HRESULT SetName(const char16_t* name) override { return SetString("name", name, kMaxFaceLength); }
    HRESULT GetSize(uint16_t* twips) override;
    // Stored in points, and GetSize multiplies back: 210 twips are kept as 10.5 and read as 210
    // again.
    HRESULT SetSize(uint16_t twips) override { return SetPoints("size", twips); }
    // Read from the field, because the "color" setting holds only a text such as "#FF0000" or
    // "automatic", from which the index cannot be told.
    HRESULT GetColorIndex(int32_t* index) override { return Assign(*index, colorIndex_); }
    HRESULT SetColorIndex(int32_t index) override;
    HRESULT GetUnderline(ov::Underline* underline) override { return Assign(*underline, underline_); }
    HRESULT SetUnderline(ov::Underline underline) override;
    HRESULT SetBackground(ov::ChartFontBackground background) override;
    // Goes through SetStyle like bold and italic, so switching it off on a font that never had it
    // leaves no trace.
    HRESULT SetAutoScale(VARIANT_BOOL on) override { return SetStyle("auto_scale", on); }
    HRESULT GetBold(VARIANT_BOOL* on) override { return GetStyle("bold", on); }
    // On a fresh font, off stores nothing. After on, off stores false, so "bold" stays in the
    // output with its new value.
    HRESULT SetBold(VARIANT_BOOL on) override { return SetStyle("bold", on); }
    HRESULT GetItalic(VARIANT_BOOL* on) override { return GetStyle("italic", on); }
    HRESULT SetItalic(VARIANT_BOOL on) override { return SetStyle("italic", on); }
    HRESULT GetStrikethrough(VARIANT_BOOL* on) override { return GetStyle("strikethrough", on); }
    HRESULT SetStrikethrough(VARIANT_BOOL on) override { return SetStyle("strikethrough", on); }
    HRESULT GetSuperscript(VARIANT_BOOL* on) override { return GetStyle("superscript", on); }
    HRESULT SetSuperscript(VARIANT_BOOL on) override { return SetStyle("superscript", on); }
    HRESULT GetSubscript(VARIANT_BOOL* on) override { return GetStyle("subscript", on); }
    HRESULT SetSubscript(VARIANT_BOOL on) override { return SetStyle("subscript", on); }
    HRESULT SetUseColorIndex(VARIANT_BOOL use) override { return SetStyle("from_palette", use); }
    HRESULT SetColor(ov::ChartArgb color) override { return SetArgb("color", color); }

private:
    // Counted in UTF-16 units without a terminating zero. SetString cuts a longer name and still
    // succeeds.
    static constexpr size_t kMaxFaceLength = 31;

    HRESULT GetStyle(const char* key, VARIANT_BOOL* on) const;
    // Like a cell's font, it does not print the styles that it never had.
    HRESULT SetStyle(const char* key, VARIANT_BOOL on) { return on || ValueOr(key, false) ? SetFlag(key, on) : S_OK; }

    // What GetColorIndex reports until an index has been accepted.
    int32_t colorIndex_ = ov::ChartColorIndex::kAutomatic;
    // SetUnderline compares with this value, so it must start as None for a fresh font to print no
    // underline.
    ov::Underline underline_ = ov::Underline::None;
};

// The two strings and the flag have separate keys, so a format string and a built-in format can
// both be stored. Both strings are cut at kMaxNameLength.
class NumberFormat final : public ChartObject<IKChartNumberFormat> {
public:
    using ChartObject::ChartObject;

    HRESULT SetFormatString(const char16_t* format) override { return SetString("format", format); }
    HRESULT SetBuiltinFormat(const char16_t* number) override { return SetString("built_in", number); }
    HRESULT SetLinkedToSource(VARIANT_BOOL linked) override { return SetFlag("linked_to_source", linked); }
};

// Each of the following adds one step of the interfaces' own ladder: line, fill, font, alignment.

template <class Interface = IKChartLines>
class Lines : public ChartObject<Interface> {
public:
    using ChartObject<Interface>::ChartObject;

    // The border is made at the first request and the same object is handed out afterwards. Asking
    // for it does not make it appear in the JSON; only a setting does.
    HRESULT GetBorder(IKChartBorder** border) override { return HandOut(&Part::Child<Border>("line"), border); }
};

// The default argument allows a plain Fill<>, which Group uses for its up and down bars.
template <class Interface = IKChartFill>
class Fill : public Lines<Interface> {
public:
    using Lines<Interface>::Lines;

    HRESULT GetInterior(IKChartInterior** interior) override {
        // Like the border, the interior is made once, on first request. Parts print in the order
        // in which they were made, so the order of the calls decides whether "line" or "fill"
        // comes first.
        return HandOut(&Part::Child<Interior>("fill"), interior);
    }
};

// Interface has no default here. It must declare the border, interior and font getters, because
// each step of the ladder overrides one of them.
template <class Interface>
class TextBox : public Fill<Interface> {
public:
    using Fill<Interface>::Fill;

    HRESULT GetFont(IKChartFont** font) override { return HandOut(&Part::Child<Font>("font"), font); }
};

// Adds alignment, orientation and reading order. The codes have no word table: they are printed as
// numbers, except for the one code of each setting that means automatic.
template <class Interface>
class AlignedText : public TextBox<Interface> {
public:
    using TextBox<Interface>::TextBox;

    HRESULT SetHorizontalAlignment(int32_t code) override {
        return SetCode("horizontal_alignment", code, ov::kChartDefaultAlignment);
    }
    HRESULT SetVerticalAlignment(int32_t code) override {
        return SetCode("vertical_alignment", code, ov::kChartDefaultAlignment);
    }
    HRESULT SetOrientation(int32_t code) override {
        // Each setter passes its own automatic code, since the constant for orientation is not the
        // one used for alignment.
        return SetCode("orientation", code, ov::kChartAutomaticOrientation);
    }
    HRESULT SetReadingOrder(int32_t code) override {
        return SetCode("reading_order", code, ov::kChartContextReadingOrder);
    }

private:
    // The same key can hold a word or a number. An orientation of 45 prints as 45, and the
    // automatic code then replaces it with "automatic".
    HRESULT SetCode(const char* key, int32_t code, int32_t automatic) {
        return code == automatic ? Part::SetWord(key, "automatic") : Part::SetNumber(key, code);
    }
};

class Title final : public AlignedText<IKChartTitle> {
public:
    using AlignedText::AlignedText;

    // Takes the larger limit, as the default of 255 would cut a long title.
    HRESULT SetText(const char16_t* text) override { return SetString("text", text, kMaxFormulaLength); }
};

}  // namespace host::chart
