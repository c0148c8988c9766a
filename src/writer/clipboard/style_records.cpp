#include "writer/clipboard/style_records.h"

#include "import/dom/document.h"

using namespace writer;
using ov::XfField;

namespace {

// Gives the child the fields that only its parent sets. The font and the number format are never handed down.
void MergeParentStyle(const ClipStyleRecord& parent, ClipStyleRecord& child) {
    const auto inherits = [&](XfField field) {
        const bool onlyParentSets = parent.mask.Has(field) && !child.mask.Has(field);
        if (onlyParentSets)
            child.mask.Set(field);
        return onlyParentSets;
    };
    const XfAttributes& from = parent.head;
    XfAttributes& to = child.head;

    for (const ov::BorderSide side : ov::kBorderSides) {
        if (inherits(ov::BorderStyleField(side)))
            to.SetBorderStyle(side, from.BorderStyle(side));
        if (inherits(ov::BorderColorField(side)))
            to.SetBorderColor(side, from.BorderColor(side));
    }
    // Most of these are bit fields, which no table of members can name.
    to.pattern = (inherits(XfField::Pattern) ? from : to).pattern;
    to.patternColor = (inherits(XfField::PatternColor) ? from : to).patternColor;
    to.backgroundColor = (inherits(XfField::BackgroundColor) ? from : to).backgroundColor;
    to.hAlign = (inherits(XfField::HAlign) ? from : to).hAlign;
    to.vAlign = (inherits(XfField::VAlign) ? from : to).vAlign;
    to.wrap = (inherits(XfField::Wrap) ? from : to).wrap;
    to.shrinkToFit = (inherits(XfField::ShrinkToFit) ? from : to).shrinkToFit;
    to.rotation = (inherits(XfField::Rotation) ? from : to).rotation;
    to.readingOrder = (inherits(XfField::ReadingOrder) ? from : to).readingOrder;
    to.indent = (inherits(XfField::Indent) ? from : to).indent;
    to.locked = (inherits(XfField::Locked) ? from : to).locked;
    to.hidden = (inherits(XfField::Hidden) ? from : to).hidden;
}

}  // namespace

ClipFontRecord InitFontRecord() {
    constexpr uint16_t kTwelvePoints = 240;
    constexpr uint8_t kSimplifiedChinese = 134;
    ClipFontRecord font{.height = kTwelvePoints, .charset = kSimplifiedChinese, .color = ov::kAutomaticColor};
    font.SetFace(u"宋体");
    return font;
}

ClipStyleList::ClipStyleList() {
    std::transform(ov::kDefaultPalette.begin(), ov::kDefaultPalette.end(), palette_.begin(),
                   [](COLORREF color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); });
}

bool ClipStyleList::SetColor(int32_t index, uint32_t rgb) {
    if (index < 0 || index >= ov::kPaletteSize)
        return false;
    palette_[index] = rgb;
    cellStyles_.clear();
    return true;
}

void ClipStyleList::AddStyleRecord(ClipStyleRecord style) {
    if (!style.head.font && HasFont(0))
        style.head.font = 0;

    // Style 0 stands behind every style, so naming it as the parent makes no difference. A number format makes its
    // style unlike any other.
    const auto number = static_cast<int32_t>(styles_.size());
    const FormatPool::Key key{.attributes = style.head,
                              .mask = style.mask,
                              .parent = std::max(style.parent, 0),
                              .font = static_cast<uintptr_t>(style.head.font.value_or(-1)),
                              .numberFormat = static_cast<uintptr_t>(style.head.numberFormat ? number : -1)};
    styles_.push_back(std::move(style));
    styleMap_.push_back(equalStyles_.FindOrAdd(key, number));
}

void ClipStyleList::WriteStyleSheet(RFNode& styleElement) {
    MergeParentStyles();
    cellStyles_.clear();

    const CssWriter css(palette_, CssDialect::Copied);
    for (int32_t font = 0; HasFont(font); ++font)
        fontRules_.Append(styleElement, font, css.WriteFontCss(fonts_[font]));
    lineBreakRule_ = &AppendLineBreakRule(styleElement);
    for (int32_t style = 0; HasStyle(style); ++style) {
        const FormatSources format = SourcesOf(style);
        if (style == 0)
            MarkRuleUsed(AppendSheetRule(styleElement, u"td", css.WriteStyleCss(format, format)));
        else
            styleRules_.Append(styleElement, style, css.WriteStyleCss(format, format));
    }
}

const CellStyle* ClipStyleList::UseStyle(int32_t number) {
    if (number < 0 || number >= std::ssize(styleMap_))
        return nullptr;
    const int32_t first = styleMap_[number];
    auto style = cellStyles_.find(first);
    if (style == cellStyles_.end())
        style = cellStyles_.emplace(first, MakeCellStyle(first)).first;
    return &style->second;
}

void ClipStyleList::UseLineBreaks() {
    if (lineBreakRule_)
        MarkRuleUsed(*lineBreakRule_);
}

// Completes each style once, ancestors first. A chain that loops ends where it meets itself.
void ClipStyleList::MergeParentStyles() {
    std::vector<bool> isMet(styles_.size());
    std::vector<int32_t> chain;
    for (int32_t first = 0; HasStyle(first); ++first) {
        for (int32_t style = first; HasStyle(style) && !isMet[style]; style = styles_[style].parent) {
            isMet[style] = true;
            chain.push_back(style);
        }
        for (; !chain.empty(); chain.pop_back()) {
            ClipStyleRecord& child = styles_[chain.back()];
            if (HasStyle(child.parent))
                MergeParentStyle(styles_[child.parent], child);
        }
    }
}

CellStyle ClipStyleList::MakeCellStyle(int32_t number) {
    CellStyle style{.className = styleRules_.Use(number),
                    .inlineStyle = CssWriter(palette_, CssDialect::Copied).WriteInlineCss(SourcesOf(number))};
    const std::optional<int32_t> font = styles_[number].head.font;
    if (font && fonts_[*font].escapement != ov::Escapement::None)
        style.scriptFontClass = UseFont(*font);
    return style;
}

FormatView ClipStyleList::ViewOf(int32_t number) const {
    if (!HasStyle(number))
        return {};
    const auto& [head, parent, mask] = styles_[number];
    return {head, mask, head.font ? &fonts_[*head.font] : nullptr, head.numberFormat};
}

FormatSources ClipStyleList::SourcesOf(int32_t number) const {
    return {ViewOf(number), ViewOf(styles_[number].parent), ViewOf(0)};
}
