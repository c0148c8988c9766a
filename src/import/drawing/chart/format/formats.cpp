#include "import/drawing/chart/format/formats.h"

#include "base/values/units.h"
#include "import/drawing/chart/chart_context.h"
#include "import/drawing/chart/chart_nodes.h"

namespace chart {
namespace {

constexpr char16_t kDefaultFace[] = u"宋体";
constexpr uint16_t kDefaultHeight = 12 * kTwipsPerPoint;

// The page counts colours from 0, the host from 1.
int32_t HostColorIndex(int32_t colorNumber) {
    return SaturatingAdd(colorNumber, ov::ChartColorIndex::kFirst);
}

int32_t ReadColorIndex(WStringView text) {
    return IsNumericString(text) ? HostColorIndex(_wtoi(text)) : kColorIndexKeywords.Find(text);
}

}  // namespace

BorderFormat::BorderFormat(const RFNode& element) {
    for (const RFNode& child : element.Children()) {
        const WStringView text = NodeText(&child);
        if (text.empty())
            continue;
        if (child.Id() == Xl::ColorIndex)
            colorIndex_ = ReadColorIndex(text);
        else if (child.Id() == Xl::LineStyle)
            style_ = kLineStyles.Find(text);
        else if (child.Id() == Xl::Weight)
            weight_ = IsNumericString(text) ? _wtoi(text) : kBorderWeights.Find(text);
    }
}

void BorderFormat::ApplyTo(const KComPtr<IKChartBorder>& border) const {
    if (!border)
        return;
    border->SetUseColorIndex(VARIANT_TRUE);
    border->SetLineStyle(colorIndex_ == ov::ChartColorIndex::kNone ? ov::ChartLineStyle::None : style_);
    border->SetWeight(weight_);
    border->SetColorIndex(colorIndex_);
}

void BorderFormat::ApplyToPart(const KComPtr<IKChartLines>& part) const {
    ApplyTo(Fetch(part, &IKChartLines::GetBorder));
}

InteriorFormat::InteriorFormat(const RFNode& element, KSsWriteContext& context) {
    for (const RFNode& child : element.Children()) {
        const WStringView text = NodeText(&child);
        if (child.Id() == Xl::ColorIndex && !text.empty()) {
            colorIndex_ = ReadColorIndex(text);
        } else if (child.Id() == Xl::BgColorIndex && !text.empty()) {
            patternColorIndex_ = ReadColorIndex(text);
        } else if (child.Id() == Xl::FillEffect) {
            if (const auto* fill = NodeCast<HtmlNode>(child.FindChild(Vml::Fill)))
                effect_.emplace(*fill, context);
        }
    }
}

void InteriorFormat::ApplyToPart(const KComPtr<IKChartFill>& part) const {
    const auto interior = Fetch(part, &IKChartFill::GetInterior);
    if (!interior)
        return;
    if (colorIndex_ == ov::ChartColorIndex::kNone) {
        interior->SetNoFill();
    } else if (effect_) {
        effect_->ApplyTo(*interior);
    } else {
        interior->SetUseColorIndex(VARIANT_TRUE);
        interior->SetColorIndex(colorIndex_);
        interior->SetUsePatternColorIndex(VARIANT_TRUE);
        interior->SetPatternColorIndex(patternColorIndex_);
        interior->SetSolid();
    }
}

FontFormat::FontFormat(const RFNode& element) {
    for (const RFNode& child : element.Children()) {
        const RFNodeID id = child.Id();
        const WStringView text = NodeText(&child);
        bold |= id == Xl::B;
        italic |= id == Xl::I;
        strikethrough |= id == Xl::S;
        autoScale |= id == Xl::AutoScale;
        if (id == Xl::U || id == Xl::DoubleUnderline)
            underline = id == Xl::U ? ov::Underline::Single : ov::Underline::Double;
        else if (id == Xl::Sup || id == Xl::Sub)
            escapement = id == Xl::Sup ? ov::Escapement::Superscript : ov::Escapement::Subscript;
        else if (id == Xl::Background)
            background = kFontBackgrounds.Find(text);
        else if (id == Xl::FontName && !text.empty())
            face = text;
        else if (id == Xl::Size && IsNumericString(text))
            height = Saturate<uint16_t>(SaturatingMultiply(_wtoi(text), kTwipsPerPoint));
        else if (id == Xl::ColorIndex && IsNumericString(text))
            colorNumber = _wtoi(text);
    }
}

void FontFormat::ApplyTo(const KComPtr<IKChartFont>& font) const {
    if (!font)
        return;
    font->SetName(face.IsEmpty() ? kDefaultFace : face.CStr());
    font->SetSize(height.value_or(kDefaultHeight));
    font->SetBold(ToVariantBool(bold));
    font->SetItalic(ToVariantBool(italic));
    font->SetStrikethrough(ToVariantBool(strikethrough));
    font->SetSuperscript(ToVariantBool(escapement == ov::Escapement::Superscript));
    font->SetSubscript(ToVariantBool(escapement == ov::Escapement::Subscript));
    font->SetUnderline(underline);
    font->SetBackground(background.value_or(ov::ChartFontBackground::Automatic));
    if (colorNumber) {
        font->SetUseColorIndex(VARIANT_TRUE);
        font->SetColorIndex(HostColorIndex(*colorNumber));
    }
    // The page gives the size as it is shown, so the host must not scale it again.
    font->SetAutoScale(VARIANT_FALSE);
}

NumberFormat::NumberFormat(const RFNode& element) {
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::BuiltInFormat)
            builtIn_ = NodeText(&child);
        else if (child.Id() == Xl::FormatString)
            formatString_ = NodeText(&child);
        else if (child.Id() == Xl::SourceLinked)
            sourceLinked_ = true;
    }
}

void NumberFormat::ApplyTo(const KComPtr<IKChartNumberFormat>& format) const {
    if (!format)
        return;
    if (builtIn_)
        format->SetBuiltinFormat(builtIn_->CStr());
    if (formatString_)
        format->SetFormatString(formatString_->CStr());
    format->SetLinkedToSource(ToVariantBool(sourceLinked_));
}

Alignment::Alignment(const RFNode& element)
    : horizontal_(element.FindChild(Xl::Horizontal)),
      vertical_(element.FindChild(Xl::Vertical)),
      rotation_(element.FindChild(Xl::Rotation)),
      readingOrder_(element.FindChild(Xl::ReadingOrder)) {}

void Alignment::ApplyTo(IKChartAlignedText& text) const {
    if (horizontal_)
        text.SetHorizontalAlignment(ov::kChartDefaultAlignment);
    if (vertical_)
        text.SetVerticalAlignment(ov::kChartDefaultAlignment);
    if (rotation_)
        text.SetOrientation(ov::kChartAutomaticOrientation);
    if (readingOrder_)
        text.SetReadingOrder(ov::kChartContextReadingOrder);
}

void ImportBorder(const RFNode* element, const KComPtr<IKChartLines>& part) {
    if (element)
        BorderFormat(*element).ApplyToPart(part);
}

void ImportInterior(const RFNode* element, const KComPtr<IKChartFill>& part, KSsWriteContext& context) {
    if (element)
        InteriorFormat(*element, context).ApplyToPart(part);
}

void ImportFont(const RFNode* element, const KComPtr<IKChartFont>& font) {
    if (element)
        FontFormat(*element).ApplyTo(font);
}

void ImportFirstBorderAndInterior(const RFNode& element, const KComPtr<IKChartFill>& part, KSsWriteContext& context) {
    ImportBorder(element.FindChild(Xl::Border), part);
    ImportInterior(element.FindChild(Xl::Interior), part, context);
}

void ImportFillChild(const RFNode& child, const KComPtr<IKChartFill>& part, KSsWriteContext& context) {
    if (child.Id() == Xl::Border)
        ImportBorder(&child, part);
    else if (child.Id() == Xl::Interior)
        ImportInterior(&child, part, context);
}

void ImportTextBoxChild(const RFNode& child, const KComPtr<IKChartTextBox>& part, KSsWriteContext& context) {
    if (child.Id() == Xl::Font)
        ImportFont(&child, Fetch(part, &IKChartTextBox::GetFont));
    else
        ImportFillChild(child, part, context);
}

}  // namespace chart
