/*
 * Turns calls on a chart's lines, fills and fonts into named settings, which Part stores and later
 * prints as JSON. Enum codes go through the word tables below, so the output holds words instead
 * of numbers. The gradient and texture setters share two helpers that write the common fields
 * first; the callers then add their own. Fields print in the order in which they were first set,
 * so the order of these steps shapes the output. Font getters fall back to the book's options
 * where the chart has set nothing.
 */
#include "host/chart/formats.h"

#include <cmath>

#include "host/book/book_settings.h"
#include "win32/code_page.h"
#include "win32/number_text.h"

namespace host::chart {
namespace {

// Bounds the text that SetGradientStops builds; stops past this number are dropped without an
// error.
constexpr uint32_t kMaxGradientStops = 32;

constexpr Word<ov::ChartLineStyle> kLineStyles[] = {
    {ov::ChartLineStyle::None, "none"},        {ov::ChartLineStyle::Solid, "solid"},
    {ov::ChartLineStyle::Dash, "dash"},        {ov::ChartLineStyle::Dot, "dot"},
    {ov::ChartLineStyle::DashDot, "dash dot"}, {ov::ChartLineStyle::DashDotDot, "dash dot dot"},
    {ov::ChartLineStyle::Grey50, "50% gray"},  {ov::ChartLineStyle::Grey75, "75% gray"},
    {ov::ChartLineStyle::Grey25, "25% gray"},
};

constexpr Word<ov::GradientStyle> kGradientStyles[] = {
    {ov::GradientStyle::Horizontal, "horizontal"},  {ov::GradientStyle::Vertical, "vertical"},
    {ov::GradientStyle::DiagonalUp, "diagonal up"}, {ov::GradientStyle::DiagonalDown, "diagonal down"},
    {ov::GradientStyle::FromCorner, "from corner"}, {ov::GradientStyle::FromCenter, "from center"},
};

constexpr Word<ov::Underline> kUnderlines[] = {
    {ov::Underline::None, "none"},
    {ov::Underline::Single, "single"},
    {ov::Underline::Double, "double"},
    {ov::Underline::SingleAccounting, "single accounting"},
    {ov::Underline::DoubleAccounting, "double accounting"},
};

constexpr Word<ov::ChartFontBackground> kBackgrounds[] = {
    {ov::ChartFontBackground::Automatic, "automatic"},
    {ov::ChartFontBackground::Transparent, "transparent"},
    {ov::ChartFontBackground::Opaque, "opaque"},
};

// Callers use the result without a check, so the settings object has to answer for IKBookOptions.
KComPtr<IKBookOptions> OptionsOf(const Owner& owner) {
    return Query<IKBookOptions>(MakeBookSettings(owner.book).Get());
}

}  // namespace

HRESULT Border::SetLineStyle(ov::ChartLineStyle style) {
    return SetKeyword("style", style, kLineStyles);
}

HRESULT Interior::SetGradient(const char* type, ov::GradientStyle style, int32_t variant) {
    SetWord("type", type);
    SetKeyword("direction", style, kGradientStyles);
    return SetNumber("variant", variant);
}

HRESULT Interior::SetOneColorGradient(ov::GradientStyle style, int32_t variant, float degree) {
    SetGradient("one color gradient", style, variant);
    return SetNumber("degree", degree);
}

HRESULT Interior::SetTwoColorGradient(ov::GradientStyle style, int32_t variant) {
    return SetGradient("two color gradient", style, variant);
}

HRESULT Interior::SetPresetGradient(ov::GradientStyle style, int32_t variant, int32_t preset) {
    SetGradient("preset gradient", style, variant);
    return SetNumber("preset", preset);
}

HRESULT Interior::SetGradientStops(ov::GradientStyle style, int32_t variant, int32_t /*preset*/,
                                   const ov::ChartGradientStop* stops, uint32_t count) {
    std::string text;
    // The count is cut before the span is made. A count of zero gives an empty text, which is
    // still stored.
    for (const ov::ChartGradientStop& stop : std::span(stops, std::min(count, kMaxGradientStops))) {
        // Positions are fractions of one: 0.666 becomes 66.6 and then 67.
        const auto percent = Saturate<int32_t>(std::round(stop.position * 100));
        // Two stops, red at 0 and blue at 1, give "#FF0000 0%, #0000FF 100%".
        text += (text.empty() ? "" : ", ") + ColorText(stop.color.word) + ' ' + std::to_string(percent) + '%';
    }
    SetGradient("gradient", style, variant);
    return SetWord("stops", std::move(text));
}

// This host draws nothing, so it notes which picture it was given and keeps no copy.
HRESULT Interior::SetTexture(const char* type, HGLOBAL picture, const char16_t* name) {
    SetWord("type", type);
    SetString("name", name);
    // GlobalSize gives zero for a handle that it cannot measure, so such a picture is noted with 0
    // bytes.
    return SetNumber("picture_bytes", static_cast<double>(GlobalSize(picture)));
}

HRESULT Interior::SetPresetTexture(HGLOBAL picture, const char16_t* name, int32_t texture) {
    SetTexture("pattern", picture, name);
    return SetNumber("preset", texture);
}

HRESULT Interior::SetUserTexture(HGLOBAL picture, const char16_t* name) {
    return SetTexture("picture", picture, name);
}

HRESULT Font::GetName(BSTR* name) {
    // The fallback is worked out before the lookup, so the book's options are asked even when the
    // chart has its own name.
    const std::string face = ValueOr("name", WideToUtf8(OptionsOf(GetOwner())->GetDefaultFontName()));
    // The caller owns the new string and frees it with SysFreeString.
    return Assign(*name, SysAllocString(Utf8ToWide(face)));
}

HRESULT Font::GetSize(uint16_t* twips) {
    // The type is spelled out because SetPoints stores a double, and ValueOr must ask the variant
    // for the type it holds.
    const double points = ValueOr<double>("size", OptionsOf(GetOwner())->GetDefaultFontSize());
    return Assign(*twips, Saturate<uint16_t>(std::round(points * kTwipsPerPoint)));
}

HRESULT Font::SetColorIndex(int32_t index) {
    const HRESULT result = SetIndexedColor("color", index);
    // The index is kept only after it was accepted, so GetColorIndex does not report a refused
    // one.
    return SUCCEEDED(result) ? Assign(colorIndex_, index) : result;
}

HRESULT Font::SetUnderline(ov::Underline underline) {
    // The exchange stores the new value and compares the old one with it. None on a fresh font
    // therefore prints nothing, while None after Single prints "none".
    return std::exchange(underline_, underline) == underline ? S_OK : SetKeyword("underline", underline, kUnderlines);
}

HRESULT Font::SetBackground(ov::ChartFontBackground background) {
    // No word in the table is empty, so an empty text means that the setting was never made. After
    // "opaque", Automatic is stored and replaces it.
    const bool staysAutomatic =
        background == ov::ChartFontBackground::Automatic && ValueOr<std::string>("background", "").empty();
    return staysAutomatic ? S_OK : SetKeyword("background", background, kBackgrounds);
}

HRESULT Font::GetStyle(const char* key, VARIANT_BOOL* on) const {
    // VARIANT_TRUE is -1, so a plain bool, which converts to 1, would not compare equal to it.
    return Assign(*on, ValueOr(key, false) ? VARIANT_TRUE : VARIANT_FALSE);
}

}  // namespace host::chart
