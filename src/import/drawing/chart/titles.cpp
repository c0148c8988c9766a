/*
 * Fills the title of a chart or of an axis with its caption, font, alignment and fill. The work
 * goes through the context's text buffer and default run font. BeginText resets them, the
 * inherited font and then the element's own are laid into the default run font, and the caption's
 * text is collected after that. The host finally gets one plain caption and one font. Both public
 * functions switch the title on before fetching it.
 */
#include "import/drawing/chart/titles.h"

#include "base/values/units.h"
#include "import/dom/document.h"
#include "import/drawing/chart/format/formats.h"
#include "import/drawing/common/rich_text.h"

namespace chart {
namespace {

constexpr char16_t kFallbackFace[] = u"宋休";
// In twips, the unit of a block's height: 12 points are 240.
constexpr uint16_t kFallbackHeight = 12 * kTwipsPerPoint;
constexpr int32_t kChangeableColors = ov::kPaletteSize - ov::kFixedPaletteColors;

// The position in the book's palette of a changeable colour, counted from 0.
uint8_t PalettePosition(int32_t colorNumber) {
    // Number 0 gives the first position after the fixed colours; -1 or kChangeableColors lies
    // outside and gives the automatic colour.
    const bool exists = colorNumber >= 0 && colorNumber < kChangeableColors;
    return exists ? static_cast<uint8_t>(ov::kFixedPaletteColors + colorNumber) : ov::kAutomaticColor;
}

// A name that does not fit would name another font if it were cut.
void SetFaceIfItFits(XfFont& block, WStringView face) {
    if (!face.empty() && face.size() < std::size(block.face))
        block.SetFace(face);
}

bool IsOn(IKChartFont& font, HRESULT (IKChartFont::*getter)(VARIANT_BOOL*)) {
    // Set beforehand, so a getter that fails without writing counts as off.
    VARIANT_BOOL on = VARIANT_FALSE;
    (font.*getter)(&on);
    return on != VARIANT_FALSE;
}

// Expects a block that already holds the book's default font, as BeginText leaves it: an
// escapement, for one, stays as it was unless the host's font reports another. Without a font the
// block is rebuilt from the fallback face and height instead.
void FontBlockFromChartFont(XfFont& block, IKChartFont* font) {
    if (!font) {
        block = XfFont();
        block.height = kFallbackHeight;
        block.SetFace(kFallbackFace);
        return;
    }
    Bstr face;
    int32_t colorIndex = ov::ChartColorIndex::kAutomatic;
    ov::Underline underline = block.underline;
    font->GetName(face.Put());
    font->GetSize(&block.height);
    font->GetColorIndex(&colorIndex);
    font->GetUnderline(&underline);

    SetFaceIfItFits(block, face.View());
    // The host counts its colours from kFirst and PalettePosition from 0, so kFirst itself becomes
    // number 0.
    block.color = PalettePosition(colorIndex - ov::ChartColorIndex::kFirst);
    block.underline = underline;
    block.bold = IsOn(*font, &IKChartFont::GetBold);
    block.italic = IsOn(*font, &IKChartFont::GetItalic);
    block.strikeThrough = IsOn(*font, &IKChartFont::GetStrikethrough);
    if (IsOn(*font, &IKChartFont::GetSuperscript))
        block.escapement = ov::Escapement::Superscript;
    // Tested last, so subscript wins should the host report both.
    if (IsOn(*font, &IKChartFont::GetSubscript))
        block.escapement = ov::Escapement::Subscript;
}

// Lays what the element says over the inherited block. What a block cannot hold goes straight to the font.
void ApplyFontElement(const FontFormat& format, XfFont& block, IKChartFont& font) {
    SetFaceIfItFits(block, format.face);
    block.height = format.height.value_or(block.height);
    // The element can switch these three on but not off: an inherited bold stays when the format
    // has none.
    block.bold |= format.bold;
    block.italic |= format.italic;
    block.strikeThrough |= format.strikethrough;
    if (format.colorNumber)
        block.color = PalettePosition(*format.colorNumber);
    if (format.underline != ov::Underline::None)
        block.underline = format.underline;
    if (format.escapement != ov::Escapement::None)
        block.escapement = format.escapement;
    if (format.autoScale)
        font.SetAutoScale(VARIANT_TRUE);
    if (format.background)
        font.SetBackground(*format.background);
}

void ApplyFontBlock(const XfFont& block, const KSsWriteContext& context, IKChartFont& font) {
    font.SetName(block.face);
    font.SetSize(block.height);
    font.SetBold(ToVariantBool(block.bold));
    // Unlike bold, these are written only when they are on; otherwise the title's font keeps its
    // own setting.
    if (block.italic)
        font.SetItalic(VARIANT_TRUE);
    if (block.strikeThrough)
        font.SetStrikethrough(VARIANT_TRUE);
    if (block.escapement == ov::Escapement::Superscript)
        font.SetSuperscript(VARIANT_TRUE);
    else if (block.escapement == ov::Escapement::Subscript)
        font.SetSubscript(VARIANT_TRUE);
    // Values beyond DoubleAccounting are passed on as no underline.
    font.SetUnderline(block.underline <= ov::Underline::DoubleAccounting ? block.underline : ov::Underline::None);
    // The colour goes over as a value looked up in the palette, not as an index, so the use of an
    // index is switched off first.
    font.SetUseColorIndex(VARIANT_FALSE);
    font.SetColor({context.PaletteColor(block.color)});
}

// A caption is written like a text in a formula: between double quotes, each quote inside it doubled.
WString CaptionText(WStringView text) {
    const bool opens = text.starts_with(u'"');
    // The size test keeps a lone quote from counting as both ends, which would take 2 from a
    // length of 1.
    const bool closes = text.size() > size_t{opens} && text.ends_with(u'"');
    text = text.substr(opens, text.size() - opens - closes);
    // With a quote at one end only, that quote is dropped but doubled ones inside stay as they
    // are.
    if (!opens || !closes)
        return WString(text);
    WString caption;
    caption.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        caption += text[at];
        // Skips the second quote of a pair: a""b becomes a"b.
        if (text[at] == u'"' && at + 1 < text.size() && text[at + 1] == u'"')
            ++at;
    }
    return caption;
}

void FinishCaption(KSsWriteContext& context, IKChartTitle& title) {
    // An opening quote takes up position 0, so a run starting at 1 still begins with the first
    // visible character, and its font becomes the default.
    EndText(context, context.text.starts_with(u'"') ? 1 : 0);
    if (const WString caption = CaptionText(context.text); !caption.empty())
        title.SetText(caption.c_str());
}

void ImportTitle(KSsWriteContext& context, const RFNode& element, const KComPtr<IKChartTitle>& title,
                 const KComPtr<IKChartFont>& inherited) {
    if (!title)
        return;
    // Must come before the inherited font is laid in, as it resets the default run font.
    BeginText(context);
    FontBlockFromChartFont(context.defaultRunFont, inherited.Get());
    const auto font = Fetch(title, &IKChartTitle::GetFont);
    // Looked up ahead of the other children, because the caption's runs are built on the default
    // run font and must find this font in it.
    if (const RFNode* fontElement = element.FindChild(Xl::Font); fontElement && font)
        ApplyFontElement(FontFormat(*fontElement), context.defaultRunFont, *font);

    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Alignment)
            Alignment(child).ApplyTo(*title);
        else if (const RFNode* data = child.Id() == Xl::Caption ? child.FindChild(Xl::Data) : nullptr)
            AppendRichText(*data, context);
        else
            ImportFillChild(child, title, context);
    }
    FinishCaption(context, *title);
    // Waits for FinishCaption, since EndText may replace the default run font by that of the
    // caption's first run.
    if (font)
        ApplyFontBlock(context.defaultRunFont, context, *font);
}

}  // namespace

void ImportChartTitle(KChartImportContext& context, const RFNode& element) {
    context.chart->SetTitleOption(0);
    context.chart->SetHasTitle(VARIANT_TRUE);
    ImportTitle(context.write, element, Fetch(context.chart, &IKChart::GetTitle),
                Fetch(Fetch(context.chart, &IKChart::GetChartArea), &IKChartArea::GetFont));
}

void ImportAxisTitle(KChartImportContext& context, const RFNode& element, IKChartAxis& axis) {
    axis.SetHasTitle(VARIANT_TRUE);
    ImportTitle(context.write, element, Fetch(&axis, &IKChartAxis::GetTitle),
                Fetch(Fetch(&axis, &IKChartAxis::GetTickLabels), &IKTickLabels::GetFont));
}

}  // namespace chart
