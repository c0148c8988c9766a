// The fill, the outline and the shadow of a shape.

#include "base/values/numbers.h"
#include "import/drawing/common/picture_loader.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_helper.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {
namespace {

using ov::shape::FillPreset;
using ov::shape::FillType;

// Either the type or the shape can switch it off, and neither can switch it on again.
bool IsSwitchedOn(const VmlShape& shape, Attr id) {
    return !IsFalseText(shape.element.AttributeText(id)) && !(shape.type && IsFalseText(shape.type->AttributeText(id)));
}

// A text that is no colour sets nothing.
void SetColor(KAttributes& set, uint32_t id, WStringView text) {
    if (const COLORREF color = ParseColorWord(text); color != kNotAColor)
        set.SetInt(id, ColorRefToArgb(color));
}

void ImportOpacity(KAttributes& set, const HtmlNode& element) {
    if (const WStringView text = element.AttributeText(Attr::Opacity); !text.empty())
        set.SetDouble(Id::Opacity, ParseFixed16(text) * 100.0 / kFixedOne);
}

void ImportFixedPair(KAttributes& set, uint32_t xId, uint32_t yId, std::optional<WStringView> text) {
    if (!text)
        return;
    ov::ShapePoint point;
    ParseVectorToFixed(*text, point.x, point.y);
    set.SetInt(xId, point.x);
    set.SetInt(yId, point.y);
}

void ImportSecondFillColor(KAttributes& set, WStringView text) {
    const std::optional<uint32_t> modifier = ParseFillColorModifier(text);
    if (modifier)
        set.SetInt(Id::BackColor, *modifier);
    else
        SetColor(set, Id::BackColor, text);
    set.SetInt(Id::FillPreset, modifier ? FillPreset::OneColor : FillPreset::TwoColors);
}

void ImportGradientDirection(KAttributes& set, const HtmlNode& fill) {
    constexpr int32_t kHalfTurn = 180;
    constexpr int32_t kThousandths = 1000;
    int32_t focus = Saturate<int32_t>(ParseVmlLength(fill.AttributeText(Attr::Focus)).value);
    int32_t angle = _wtoi(fill.AttributeText(Attr::Angle));
    // Reversed twice, the gradient is the same as one that points the other way.
    if (angle < 0 && focus < 0) {
        focus = SaturatingSubtract(0, focus);
        angle = kHalfTurn + angle % kHalfTurn;
    }
    if (fill.GetAttribute(Attr::Focus))
        set.SetInt(Id::FillFocus, focus);
    if (fill.GetAttribute(Attr::Angle))
        set.SetInt(Id::FillAngle, SaturatingMultiply(angle, kThousandths));
}

void ImportFillElement(KAttributes& set, const HtmlNode& fill, KSsWriteContext& context) {
    ImportOpacity(set, fill);
    if (const auto second = AttributeOf(&fill, Attr::Color2))
        ImportSecondFillColor(set, *second);
    if (const auto type = AttributeOf(&fill, Attr::Type)) {
        if (const int32_t solid = set.Find(Id::Kind, nullptr); solid >= 0)
            set.RemoveAttributeAt(solid);
        set.SetInt(Id::Kind, ParseFillType(*type));
    }
    ImportGradientDirection(set, fill);
    ImportFixedPair(set, Id::FillFocusX, Id::FillFocusY, AttributeOf(&fill, Attr::FocusPosition));
    if (const std::optional<uint32_t> picture = LoadPicture(context, fill.AttributeText(Attr::Src)))
        set.SetInt(Id::PictureNumber, *picture);
}

void ImportArrowheads(KAttributes& line, const HtmlNode& stroke, PropGroupList& sets) {
    KAttributes& arrows = sets.NewAttributeSet();
    ImportAttribute(arrows, Id::StartArrow, stroke, Attr::StartArrow, ParseArrowHead);
    ImportAttribute(arrows, Id::StartArrowLength, stroke, Attr::StartArrowLength, ParseArrowLength);
    ImportAttribute(arrows, Id::StartArrowWidth, stroke, Attr::StartArrowWidth, ParseArrowWidth);
    ImportAttribute(arrows, Id::EndArrow, stroke, Attr::EndArrow, ParseArrowHead);
    ImportAttribute(arrows, Id::EndArrowLength, stroke, Attr::EndArrowLength, ParseArrowLength);
    ImportAttribute(arrows, Id::EndArrowWidth, stroke, Attr::EndArrowWidth, ParseArrowWidth);
    if (arrows.IsEmpty())
        return;
    line.SetBool(Id::ArrowheadsAllowed, true);
    line.SetUInt(Id::Arrowheads, &arrows);
}

void ImportStrokeElement(KAttributes& set, const HtmlNode& stroke, PropGroupList& sets) {
    ImportAttribute(set, Id::LineStyle, stroke, Attr::LineStyle, ParseLineStyle);
    ImportAttribute(set, Id::LineDash, stroke, Attr::DashStyle, ParseDashStyle);
    ImportAttribute(set, Id::LineEndCap, stroke, Attr::EndCap, ParseEndCap);
    SetColor(set, Id::BackColor, stroke.AttributeText(Attr::Color2));
    if (ParseFillType(stroke.AttributeText(Attr::FillType)) == FillType::Pattern)
        set.SetBool(Id::LinePatterned, true);
    ImportArrowheads(set, stroke, sets);
}

void ImportShadowColors(KAttributes& set, const HtmlNode& shadow) {
    constexpr COLORREF kGray = RGB(128, 128, 128);
    const WStringView text = shadow.AttributeText(Attr::Color);
    const uint32_t color = ColorRefToArgb(text.empty() ? kGray : ParseColorWord(text));
    set.SetInt(Id::Color, color);
    if (const auto second = AttributeOf(&shadow, Attr::Color2))
        set.SetInt(Id::ShadowHighlight, ParseShadowAdd(*second, color).value_or(color));
}

void ImportShadowOffset(KAttributes& set, uint32_t xId, uint32_t yId, WStringView text) {
    if (ov::ShapePoint offset; ParseVectorToEmu(text, offset.x, offset.y)) {
        set.SetInt(xId, offset.x);
        set.SetInt(yId, offset.y);
    }
}

void SetShadowMatrix(KAttributes& set, const ShadowMatrix& matrix) {
    set.SetInt(Id::ShadowScaleXToX, matrix.sxx);
    set.SetInt(Id::ShadowScaleXToY, matrix.sxy);
    set.SetInt(Id::ShadowScaleYToX, matrix.syx);
    set.SetInt(Id::ShadowScaleYToY, matrix.syy);
    set.SetInt(Id::ShadowPerspectiveX, matrix.px);
    set.SetInt(Id::ShadowPerspectiveY, matrix.py);
}

}  // namespace

void ImportFill(VmlShape& shape) {
    KAttributes& set = shape.propertySets.NewAttributeSet();
    const bool filled = IsSwitchedOn(shape, Attr::Filled);
    set.SetBool(Id::On, filled);
    if (filled) {
        set.SetBool(Id::HitTest, true);
        if (const auto color = AttributeOf(&shape.element, Attr::FillColor)) {
            set.SetInt(Id::Kind, FillType::Solid);
            SetColor(set, Id::Color, *color);
        }
        if (const HtmlNode* fill = ChildOf(&shape.element, Vml::Fill))
            ImportFillElement(set, *fill, shape.context);
    }
    shape.Attach(Id::Fill, set);
}

void ImportLine(VmlShape& shape) {
    KAttributes& set = shape.propertySets.NewAttributeSet();
    const bool stroked = IsSwitchedOn(shape, Attr::Stroked);
    set.SetBool(Id::LineAllowed, stroked);
    set.SetBool(Id::On, stroked);
    if (stroked) {
        set.SetBool(Id::HitTest, true);
        SetColor(set, Id::Color, shape.element.AttributeText(Attr::StrokeColor));
        if (const VmlLength weight = ParseVmlLength(shape.element.AttributeText(Attr::StrokeWeight)); weight.IsValid())
            set.SetInt(Id::Width, LengthToEmu(weight));
        if (const HtmlNode* stroke = ChildOf(&shape.element, Vml::Stroke))
            ImportStrokeElement(set, *stroke, shape.propertySets);
    }
    shape.Attach(Id::Line, set);
}

void ImportShadow(VmlShape& shape) {
    const HtmlNode* shadow = ChildOf(&shape.element, Vml::Shadow);
    if (!shadow)
        return;
    KAttributes& set = shape.propertySets.NewAttributeSet();
    const WStringView on = shadow->AttributeText(Attr::On);
    set.SetBool(Id::ShadowAllowed, true);
    set.SetBool(Id::On, on != u"f" && on != u"false");
    set.SetInt(Id::Kind, ParseShadowType(shadow->AttributeText(Attr::Type)));
    ImportShadowColors(set, *shadow);
    ImportOpacity(set, *shadow);
    ImportShadowOffset(set, Id::ShadowOffsetX, Id::ShadowOffsetY, shadow->AttributeText(Attr::Offset));
    ImportShadowOffset(set, Id::ShadowSecondOffsetX, Id::ShadowSecondOffsetY, shadow->AttributeText(Attr::Offset2));
    if (const auto matrix = AttributeOf(shadow, Attr::Matrix))
        SetShadowMatrix(set, ParseShadowMatrix(*matrix));
    ImportFixedPair(set, Id::OriginX, Id::OriginY, AttributeOf(shadow, Attr::Origin));
    shape.Attach(Id::Shadow, set);
}

}  // namespace vml
