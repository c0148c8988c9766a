#include "import/drawing/chart/format/fill_effect.h"

#include <algorithm>

#include "base/values/numbers.h"
#include "import/drawing/chart/format/fill_presets.h"
#include "import/drawing/common/color_modifier.h"
#include "import/drawing/common/picture_loader.h"
#include "import/drawing/vml/vml_helper.h"

namespace chart {
namespace {

using ov::GradientStyle;

// For a list of colours that is neither a preset nor readable.
constexpr int32_t kFallbackPreset = 6;
constexpr float kMiddleDegree = 0.5;

struct LinearDirection {
    int32_t angle;
    GradientStyle style;
    int32_t variantByFocus[4];
};

// The first row also stands for every other angle.
constexpr LinearDirection kLinearDirections[] = {
    {0, GradientStyle::Horizontal, {3, 1, 2, 0}},
    {-90, GradientStyle::Vertical, {2, 1, 3, 0}},
    {-135, GradientStyle::DiagonalUp, {2, 1, 3, 0}},
    {-45, GradientStyle::DiagonalDown, {2, 0, 3, 1}},
};

// 0x00RRGGBB, or kNotAColor. A colour may be followed by its palette index, as in "red [10]".
uint32_t ParseFillColor(WStringView text) {
    const COLORREF color = ParseColorWord(text);
    return color == kNotAColor ? kNotAColor : ColorRefToRgb(color);
}

HGLOBAL LoadTexture(KSsWriteContext& context, WStringView source) {
    const std::optional<uint32_t> number = LoadPicture(context, source);
    return number ? context.pictureBuffers[*number].file.get() : nullptr;
}

// The V of HSV.
uint32_t BrightnessOf(COLORREF color) {
    return std::max({GetRValue(color), GetGValue(color), GetBValue(color)});
}

}  // namespace

FillEffect::FillEffect(const HtmlNode& fill, KSsWriteContext& context)
    : kind_(kFillTypes.Find(fill.AttributeText(Attr::Type))), name_(fill.AttributeText(Attr::Title)) {
    ReadColors(fill);
    ReadDirection(fill);
    if (const HtmlAttr* colors = fill.GetAttribute(Attr::Colors))
        ReadColorList(colors->value);

    if (kind_ == FillKind::Pattern || kind_ == FillKind::Picture)
        picture_ = LoadTexture(context, fill.AttributeText(Attr::Src));
}

void FillEffect::ReadColors(const HtmlNode& fill) {
    if (const HtmlAttr* color = fill.GetAttribute(Attr::Color))
        color_ = {ParseFillColor(color->value)};
    const HtmlAttr* second = fill.GetAttribute(Attr::Color2);
    if (!second)
        return;
    secondColor_ = {ParseFillColor(second->value)};
    if (secondColor_.word != kNotAColor)
        return;
    if (const auto modifier = ParseFillColorModifier(second->value)) {
        secondColor_ = {BrightnessOf(ApplyColorModifier(color_.word, *modifier))};
        degree_ = secondColor_.word == 0 ? kMiddleDegree : 0;
    }
}

void FillEffect::ReadColorList(WStringView colors) {
    preset_ = FindPresetGradient(colors);
    if (preset_)
        return;
    preset_ = kFallbackPreset;
    for (const auto& stop : ParseColors(colors))
        stops_.push_back(
            {{ColorRefToArgb(stop.color)}, static_cast<float>(static_cast<uint32_t>(stop.position)) / kFixedOne});
}

void FillEffect::ReadDirection(const HtmlNode& fill) {
    const HtmlAttr* focusAttribute = fill.GetAttribute(Attr::Focus);
    const Focus focus = focusAttribute ? kFocusValues.Find(focusAttribute->value) : Focus::Zero;

    if (kind_ == FillKind::RadialGradient) {
        const FocusPosition position = kFocusPositions.Find(fill.AttributeText(Attr::FocusPosition));
        const bool fromCenter = position == FocusPosition::Center;
        style_ = fromCenter ? GradientStyle::FromCenter : GradientStyle::FromCorner;
        variant_ = fromCenter ? focus != Focus::Full : ToUnderlying(position);
        return;
    }
    auto direction =
        std::ranges::find(kLinearDirections, _wtoi(fill.AttributeText(Attr::Angle)), &LinearDirection::angle);
    if (direction == std::end(kLinearDirections))
        direction = kLinearDirections;
    style_ = direction->style;
    variant_ = direction->variantByFocus[ToUnderlying(focus)];
}

void FillEffect::ApplyTo(IKChartInterior& interior) const {
    if (stops_.empty()) {
        interior.SetForeColor(color_);
        interior.SetBackColor(secondColor_);
    }
    interior.SetUseColorIndex(VARIANT_FALSE);
    interior.SetUsePatternColorIndex(VARIANT_FALSE);

    if (kind_ == FillKind::Solid)
        interior.SetSolid();
    else if (kind_ == FillKind::Gradient || kind_ == FillKind::RadialGradient)
        ApplyGradient(interior);
    else if (picture_ && kind_ == FillKind::Pattern)
        interior.SetPresetTexture(picture_, name_.c_str(), FindPresetTexture(GlobalView(picture_)));
    else if (picture_)
        interior.SetUserTexture(picture_, name_.c_str());
}

void FillEffect::ApplyGradient(IKChartInterior& interior) const {
    if (!stops_.empty()) {
        interior.SetGradientStops(style_, variant_, *preset_, stops_.data(), static_cast<uint32_t>(stops_.size()));
    } else if (preset_) {
        interior.SetPresetGradient(style_, variant_, *preset_);
    } else if (degree_) {
        if (kind_ == FillKind::RadialGradient) {
            interior.SetForeColor(secondColor_);
            interior.SetBackColor(color_);
        }
        interior.SetOneColorGradient(style_, variant_, *degree_);
    } else {
        interior.SetTwoColorGradient(style_, variant_);
    }
}

}  // namespace chart
