/*
 * Each converter here writes a field of the record only where the style states something for it,
 * and sets the field's mask bit in the same step, so the mask tells which fields were stated.
 * ConvertStyleToXf drives them for one element, and ConvertFontToXf can also be called alone with
 * a separate font and mask. Font, fill, number format and protection come from the element's own
 * style, while the borders may come from an ancestor that BorderSourceOf picks.
 */
#include "import/stream/format/style_to_xf.h"

#include "import/model/computed_style_format.h"
#include "import/model/css_text.h"
#include "import/model/enum_maps.h"
#include "import/model/number_format.h"
#include "import/stream/format/hsl_palette.h"

using namespace cssengine;
using ov::XfField;

namespace {

// A colour without a line is enough to count, and so is a line without a colour.
bool HasBorders(const Attribute& style) {
    return std::ranges::any_of(kCellBorderSides, [&](const auto& sides) {
        const Border border = style.GetBorder(sides.first);
        return border.color.IsSet() || BorderLineStyle(border);
    });
}

void ConvertBorders(const Attribute& style, XfRecord& record) {
    for (const auto& [cssSide, side] : kCellBorderSides) {
        const Border border = style.GetBorder(cssSide);
        // Line and colour are stated apart: a side with only one of them sets only that one's mask
        // bit.
        if (const std::optional<ov::LineStyle> line = BorderLineStyle(border)) {
            record.SetBorderStyle(side, *line);
            record.mask.Set(ov::BorderStyleField(side));
        }
        if (const uint8_t color = ColorToIndex(border.color); color != ov::kNoColor) {
            record.SetBorderColor(side, color);
            record.mask.Set(ov::BorderColorField(side));
        }
    }
}

void ConvertFill(const Attribute& style, XfRecord& record) {
    const PatternStyle keyword = style.GetMsoPatternStyle();
    // An unset keyword and one that the map lacks end up alike, as no pattern.
    const int32_t pattern = keyword == PatternStyle::Unset ? kNotInEnumMap : LookupEnumMap(InitPatternMap(), keyword);
    const Color background = style.GetBackgroundColor();
    if (pattern == kNotInEnumMap && !background.IsSet())
        return;
    // A background alone makes a solid fill. With only a red background, the pattern becomes
    // Solid, patternColor the index of red and backgroundColor automatic. With a pattern other
    // than Solid, patternColor takes the style's pattern colour and backgroundColor the index of
    // red.
    record.pattern = pattern == kNotInEnumMap ? ov::FillPattern::Solid : static_cast<ov::FillPattern>(pattern);
    record.mask.Set(XfField::Pattern);

    // The host paints a solid fill in the pattern's colour.
    const bool isSolid = record.pattern == ov::FillPattern::Solid;
    if (const Color color = isSolid ? background : style.GetMsoPatternColor(); color.IsSet()) {
        record.patternColor = ColorToIndex(color);
        record.mask.Set(XfField::PatternColor);
    }
    if (background.IsSet()) {
        record.backgroundColor = isSolid ? ov::kAutomaticColor : ColorToIndex(background);
        record.mask.Set(XfField::BackgroundColor);
    }
}

void ConvertProtection(const Attribute& style, XfRecord& record) {
    const Protection protection = style.GetMsoProtection();
    if (Has(protection, Protection::Locked | Protection::Unlocked)) {
        record.locked = Has(protection, Protection::Locked);
        record.mask.Set(XfField::Locked);
    }
    // Hidden is only ever turned on here; a style without it leaves the field and its bit alone.
    if (Has(protection, Protection::Hidden)) {
        record.hidden = true;
        record.mask.Set(XfField::Hidden);
    }
}

void ConvertDecoration(TextDecoration decoration, XfFont& font, XfMask& mask) {
    // None is a statement too: it writes "no underline" and sets the bit, whereas a decoration
    // with neither leaves the underline as it was.
    if (Has(decoration, TextDecoration::Underline) || decoration == TextDecoration::None) {
        font.underline = decoration == TextDecoration::None ? ov::Underline::None : ov::Underline::Single;
        mask.Set(XfField::FontUnderline);
    }
    if (Has(decoration, TextDecoration::LineThrough)) {
        font.strikeThrough = true;
        mask.Set(XfField::FontStrikeThrough);
    }
}

}  // namespace

void ConvertFontToXf(const Attribute& style, XfFont& font, XfMask& mask) {
    if (const uint8_t color = ColorToIndex(style.GetColor()); color != ov::kNoColor) {
        font.color = color;
        mask.Set(XfField::FontColor);
    }
    if (const WStringView family = style.GetFontFamily(); !family.empty()) {
        font.SetFace(ResolveFontFace(family));
        mask.Set(XfField::FontFace);
    }
    if (const FontSize size = style.GetFontSize(); size.IsSet()) {
        // A twip is a twentieth of a point, so 11 points are 220.
        font.height = FontSizeToTwips(size);
        mask.Set(XfField::FontHeight);
    }
    if (const FontWeight weight = style.GetFontWeight(); weight != FontWeight::Unset) {
        font.bold = IsBoldWeight(weight);
        mask.Set(XfField::FontBold);
    }
    if (const FontStyle slant = style.GetFontStyle(); slant != FontStyle::Unset) {
        font.italic = slant == FontStyle::Italic;
        mask.Set(XfField::FontItalic);
    }
    ConvertDecoration(style.GetTextDecoration(), font, mask);
}

void ConvertStyleToXf(const stream::ElementStyle& element, XfRecord& record) {
    const Attribute& style = *element.computed;
    ConvertFontToXf(style, record.ownFont, record.mask);
    // This has to follow the font, which may have written bold as false from a stated weight; a th
    // ends up bold either way.
    if (element.id == Html::Th)
        stream::MakeBold(record);
    ConvertFill(style, record);
    if (const WStringView code = style.GetMsoNumberFormat(); !code.empty()) {
        record.ownNumFmt.SetText(NumberFormatFromCss(code));
        record.mask.Set(XfField::NumberFormat);
    }
    ConvertBorders(stream::BorderSourceOf(element), record);
    ConvertProtection(style, record);
}

namespace stream {

void MakeBold(XfRecord& record) {
    record.ownFont.bold = true;
    record.mask.Set(XfField::FontBold);
}

// Climbs from a cell until a style has a border, the table is reached or no parent is left; an
// element that is no cell keeps its own style. The borders come whole from one source and are not
// merged: a cell with only a left border takes none of its row's. The result refers into the
// source's computed style and lives no longer than that.
const Attribute& BorderSourceOf(const ElementStyle& element) {
    const ElementStyle* source = &element;
    while (element.IsCell() && source->id != Html::Table && source->parent && !HasBorders(*source->computed))
        source = source->parent.Get();
    return *source->computed;
}

}  // namespace stream
