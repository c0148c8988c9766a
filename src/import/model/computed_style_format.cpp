/*
 * Translates a computed CSS style into the font and cell format values of a spreadsheet.
 * XfFromComputedStyle runs the steps in order: the font is registered in the book first, and
 * alignment, protection, borders, fill, text control and number format then fill one SsXfValues.
 * Apart from the font index and the rotation, a field is marked only when the style gives cause
 * for it, and later steps ask for these marks to see what is already decided. Keywords pass
 * through enum maps, and one that its map lacks leaves the field as it was. Colours become palette
 * indices by way of a PaletteContext.
 */
#include "import/model/computed_style_format.h"

#include <algorithm>

#include "import/model/css_text.h"
#include "import/model/enum_maps.h"
#include "import/model/number_format.h"

using namespace cssengine;

namespace {

constexpr uint16_t kDefaultFontHeight = 240;

// Stores the keyword's code and marks its field, when the map has the keyword.
template <class Values, class Field, class Code, class Keyword>
void SetMapped(Values& values, Field field, Code Values::*member, EnumMap map, Keyword keyword) {
    if (const int32_t code = LookupEnumMap(map, keyword); code != kNotInEnumMap)
        values.Set(field, member, static_cast<Code>(code));
}

// The added half is there for the conversion to a whole number that follows in the callers, so
// that dropping the fraction rounds to the nearest twip.
double ToTwips(units_type unit, float number) {
    return static_cast<double>(number) * UnitToPoints(unit) * kTwipsPerPoint + 0.5;
}

// A size below the smallest, negative ones included, is the smallest.
uint16_t ClampFontHeight(double twips) {
    // In points, the limits are 1 and 409. The value is saturated before it is clamped, because a
    // double that does not fit an integer must not be cast to one.
    constexpr int32_t kLowest = 20;
    constexpr int32_t kHighest = 8180;
    return static_cast<uint16_t>(std::clamp(Saturate<int32_t>(twips), kLowest, kHighest));
}

// Only an explicit "none" switches the underline off; a decoration that is unset leaves the field
// unmarked, and so does one that holds nothing but other lines. Strike-out is only ever switched
// on here.
void DecorationFromComputedStyle(SsFontValues& font, const Attribute& style) {
    const TextDecoration decoration = style.GetTextDecoration();
    if (Has(decoration, TextDecoration::Underline))
        font.Set(SsFontField::Underline, &SsFontValues::underline, ov::Underline::Single);
    else if (decoration == TextDecoration::None)
        font.Set(SsFontField::Underline, &SsFontValues::underline, ov::Underline::None);
    // Runs after the decoration so that the more specific underline style, when the map knows it,
    // replaces the plain single line.
    if (const UnderlineStyle underline = style.GetTextUnderlineStyle(); underline != UnderlineStyle::Unset)
        SetMapped(font, SsFontField::Underline, &SsFontValues::underline, InitUnderlineMap(), underline);

    const LineThrough line = style.GetTextLineThrough();
    if (Has(decoration, TextDecoration::LineThrough) || line == LineThrough::Single || line == LineThrough::Double)
        font.Set(SsFontField::StrikeOut, &SsFontValues::strikeOut, true);
}

// Distribution counts only together with "justify"; with another alignment the text-justify value
// has no effect.
TextAlign EffectiveTextAlign(const Attribute& style) {
    const TextJustify justify = style.GetTextJustify();
    const bool distributes = justify == TextJustify::Distribute || justify == TextJustify::DistributeAllLines;
    return style.GetTextAlign() == TextAlign::Justify && distributes ? TextAlign::Distributed : style.GetTextAlign();
}

// Vertical layout flow wins over a stated angle. Negative angles are stored above 90: -45 becomes
// 90 + 45 = 135 and -90 becomes 180, while 45 stays 45. Angles from -90 to 90 thus fill the range
// from 0 to 180.
uint8_t RotationOf(const Attribute& style) {
    constexpr int64_t kRightAngle = 90;
    if (style.GetLayoutFlow() == LayoutFlow::Vertical)
        return ov::kStackedRotation;
    const int64_t degrees = style.GetMsoRotate();
    return static_cast<uint8_t>(degrees < 0 ? kRightAngle - degrees : degrees);
}

// An indent counts characters, each taken to be as wide as the font is high.
int32_t IndentOfLength(Length length, const SsXfValues& format, const SsFontTbl& fonts) {
    constexpr int32_t kIndentOfAnyPercentage = 2;
    if (length.number <= 0)
        return 0;
    if (length.kind != CssLengthKind::Length)
        return length.kind == CssLengthKind::Percentage ? kIndentOfAnyPercentage : 0;
    // A bare number is already a count of characters.
    if (length.unit == units_type::None)
        return Saturate<int32_t>(length.number);
    // Needs the font index to be in `format` by now. A length of 24 points is 480 twips, which
    // makes an indent of 2 with a font 240 high; the same 240 stands in when no font or height is
    // known.
    const SsFont* font = format.Has(SsXfField::Font) ? fonts.Find(format.fontIndex) : nullptr;
    const uint16_t height = font && font->height > 0 ? font->height : kDefaultFontHeight;
    return Saturate<int32_t>(ToTwips(length.unit, length.number) / height);
}

// A margin indents only text that is aligned to its side, and so aligns text that has no alignment yet.
int32_t IndentOfMargin(Length margin, ov::HAlign side, SsXfValues& format, const SsFontTbl& fonts) {
    // This happens even when the margin is zero or negative and yields no indent. Text that is
    // already aligned elsewhere, for instance centred, keeps its alignment and gets no indent from
    // the margin.
    if (!format.Has(SsXfField::HorizontalAlignment))
        format.Set(SsXfField::HorizontalAlignment, &SsXfValues::horizontalAlignment, side);
    return format.horizontalAlignment == side ? IndentOfLength(margin, format, fonts) : 0;
}

void IndentFromComputedStyle(SsXfValues& format, const Attribute& style, const SsFontTbl& fonts) {
    const Length left = style.GetMarginLeft();
    const Length right = style.GetMarginRight();
    // A right margin other than zero next to a left one rules out any indent, also the one from
    // the character count. With a right margin of zero the left one decides.
    if (left.IsSet() && right.IsSet() && right.number != 0)
        return;

    // The character count holds only when neither margin nor the text indent is set. One of those
    // that is set replaces it, even with 0, and the field then stays unmarked.
    int32_t indent = style.GetMsoCharIndentCount();
    if (left.IsSet())
        indent = IndentOfMargin(left, ov::HAlign::Left, format, fonts);
    else if (right.IsSet())
        indent = IndentOfMargin(right, ov::HAlign::Right, format, fonts);
    else if (style.GetTextIndent().IsSet())
        indent = IndentOfLength(style.GetTextIndent(), format, fonts);
    if (indent > 0)
        format.Set(SsXfField::Indent, &SsXfValues::indent, Saturate<uint8_t>(indent));
}

// Keywords pass unchanged. Lengths are sorted by points: 0.5 is thin, 1 is medium, and 1.5 or more
// is thick.
CssBorderWidthKind WidthClass(BorderWidth width) {
    constexpr float kMediumPoints = 1.0f;
    constexpr float kThickPoints = 1.5f;
    if (width.kind != CssBorderWidthKind::Length)
        return width.kind;
    const float points = width.number * UnitToPoints(width.unit);
    if (points < kMediumPoints)
        return CssBorderWidthKind::Thin;
    return points < kThickPoints ? CssBorderWidthKind::Medium : CssBorderWidthKind::Thick;
}

// Dashed and dotted-dash lines come in two weights, so medium and thick share one; solid lines
// have three. A border that has a width but no style is drawn solid. Here a width that is unset
// would end as thick, which is why BorderLineStyle turns it away beforehand.
BorderStyle StyleForWidth(BorderStyle style, CssBorderWidthKind width) {
    const bool thin = width == CssBorderWidthKind::Thin;
    switch (style) {
    case BorderStyle::Dashed:
        return thin ? style : BorderStyle::DashedMedium;
    case BorderStyle::DotDash:
        return thin ? style : BorderStyle::DotDashMedium;
    case BorderStyle::DotDotDash:
        return thin ? style : BorderStyle::DotDotDashMedium;
    case BorderStyle::Unset:
    case BorderStyle::Solid:
        if (thin)
            return BorderStyle::SolidThin;
        return width == CssBorderWidthKind::Medium ? BorderStyle::SolidMedium : BorderStyle::SolidThick;
    default:
        return style;
    }
}

void FillFromComputedStyle(SsXfValues& format, const Attribute& style, const PaletteContext& palette) {
    const PatternStyle pattern = style.GetMsoPatternStyle();
    if (pattern != PatternStyle::Unset)
        SetMapped(format, SsXfField::Pattern, &SsXfValues::pattern, InitPatternMap(), pattern);
    // The mark shows whether the pattern above was found in the map; a pattern colour without a
    // pattern is dropped.
    if (format.Has(SsXfField::Pattern) && pattern != PatternStyle::None && style.GetMsoPatternColor().IsSet()) {
        format.Set(SsXfField::PatternColor, &SsXfValues::patternColor,
                   ColourToPaletteIndex(style.GetMsoPatternColor(), palette));
    }

    if (const Color background = style.GetBackgroundColor(); background.IsSet()) {
        format.Set(SsXfField::BackgroundColor, &SsXfValues::backgroundColor, ColourToPaletteIndex(background, palette));
        // A background needs a pattern to be painted with, but one that the style has already set
        // must not be overwritten by the solid one.
        if (!format.Has(SsXfField::Pattern))
            format.SetSolidPattern();
    }
}

void TextControlFromComputedStyle(SsXfValues& format, const Attribute& style) {
    // Every stated value other than "normal" turns wrapping off.
    if (const WhiteSpace whiteSpace = style.GetWhiteSpace(); whiteSpace != WhiteSpace::Unset)
        format.Set(SsXfField::Wrap, &SsXfValues::wrap, whiteSpace == WhiteSpace::Normal);
    if (const TextControl control = style.GetMsoTextControl(); control != TextControl::Unset)
        format.Set(SsXfField::Shrink, &SsXfValues::shrink, control == TextControl::ShrinkToFit);
    if (const Direction direction = style.GetDirection(); direction != Direction::Unset)
        SetMapped(format, SsXfField::ReadingOrder, &SsXfValues::readingOrder, InitDirectionMap(), direction);
}

void ProtectionFromComputedStyle(SsXfValues& format, const Attribute& style) {
    const Protection protection = style.GetMsoProtection();
    if (protection == Protection::Unset)
        return;
    // Both fields are set once the style says anything about protection, so a style that says only
    // "hidden" also marks the cell as not locked.
    format.Set(SsXfField::Locked, &SsXfValues::locked, Has(protection, Protection::Locked));
    format.Set(SsXfField::Hidden, &SsXfValues::hidden, Has(protection, Protection::Hidden));
}

}  // namespace

// A percentage is taken of 240 twips, so 150% gives 360. "Smaller" and "larger" have fixed
// heights, as no parent's size is known here. A length in a relative unit finds no entry in the
// table and becomes 240, whatever its number, and so does a size that is unset.
uint16_t FontSizeToTwips(FontSize size) {
    static constexpr EnumPair kKeywordHeights[] = {
        {CssFontSizeKind::XxSmall, 160}, {CssFontSizeKind::XSmall, 200},  {CssFontSizeKind::Small, 240},
        {CssFontSizeKind::Medium, 280},  {CssFontSizeKind::Large, 360},   {CssFontSizeKind::XLarge, 480},
        {CssFontSizeKind::XxLarge, 720}, {CssFontSizeKind::Smaller, 200}, {CssFontSizeKind::Larger, 280},
    };
    if (size.kind == CssFontSizeKind::Length && !IsRelativeUnit(size.unit))
        return ClampFontHeight(ToTwips(size.unit, size.number));
    if (size.kind == CssFontSizeKind::Percentage)
        return ClampFontHeight(static_cast<double>(size.number) * kDefaultFontHeight / 100);
    const int32_t height = LookupEnumMap(kKeywordHeights, size.kind);
    return height == kNotInEnumMap ? kDefaultFontHeight : static_cast<uint16_t>(height);
}

// The last comparison relies on the order of the enumerators: whatever is declared from Weight700
// on counts as bold.
bool IsBoldWeight(FontWeight weight) {
    return weight == FontWeight::Bold || weight == FontWeight::Bolder || weight >= FontWeight::Weight700;
}

// Nothing when no line is to be drawn. A style alone, without a width, draws none, and a length of
// zero or less has to be caught here because WidthClass would call it thin.
std::optional<ov::LineStyle> BorderLineStyle(const Border& border) {
    if (!border.width.IsSet() || (border.width.kind == CssBorderWidthKind::Length && border.width.number <= 0))
        return std::nullopt;
    const int32_t line = LookupEnumMap(InitBorderStyleMap(), StyleForWidth(border.style, WidthClass(border.width)));
    return line == kNotInEnumMap ? std::nullopt : std::optional(static_cast<ov::LineStyle>(line));
}

// Gathers only colours given as RGB values. A colour that is used more than once is listed each
// time.
std::vector<COLORREF> PaletteColorsOf(const Attribute& style) {
    std::vector<COLORREF> colors;
    const auto add = [&](Color color) {
        if (color.kind == CssColorKind::Rgb)
            colors.push_back(color.value);
    };
    add(style.GetColor());
    add(style.GetBackgroundColor());
    add(style.GetMsoPatternColor());
    for (const auto& [cssSide, side] : kCellBorderSides)
        add(style.GetBorder(cssSide).color);
    return colors;
}

void FontFromComputedStyle(SsFontValues& font, const Attribute& style, const PaletteContext& palette) {
    if (const SsColorIndex color = ColourToPaletteIndex(style.GetColor(), palette); color != ov::kNoColor)
        font.Set(SsFontField::Color, &SsFontValues::color, color);
    if (const WStringView family = style.GetFontFamily(); !family.empty())
        font.Set(SsFontField::Face, &SsFontValues::face, ResolveFontFace(family));
    if (const FontSize size = style.GetFontSize(); size.IsSet())
        font.Set(SsFontField::Height, &SsFontValues::height, FontSizeToTwips(size));
    if (const FontWeight weight = style.GetFontWeight(); weight != FontWeight::Unset)
        font.Set(SsFontField::Weight, &SsFontValues::weight, IsBoldWeight(weight) ? kSsBoldWeight : kSsNormalWeight);
    if (const FontStyle slant = style.GetFontStyle(); slant != FontStyle::Unset)
        font.Set(SsFontField::Italic, &SsFontValues::italic, slant == FontStyle::Italic);
    DecorationFromComputedStyle(font, style);
    // The same property also feeds the vertical alignment of the cell; each of the two maps picks
    // out the keywords that it knows.
    SetMapped(font, SsFontField::Escapement, &SsFontValues::escapement, InitEscapementMap(), style.GetVerticalAlign());
}

void AlignmentFromComputedStyle(SsXfValues& format, const Attribute& style, const SsFontTbl& fonts) {
    if (const TextAlign align = EffectiveTextAlign(style); align != TextAlign::Unset)
        SetMapped(format, SsXfField::HorizontalAlignment, &SsXfValues::horizontalAlignment, InitHAlignMap(), align);
    // The horizontal alignment has to be settled before the indent below, which reads it and may
    // fill it in.
    SetMapped(format, SsXfField::VerticalAlignment, &SsXfValues::verticalAlignment, InitVAlignMap(),
              style.GetVerticalAlign());
    format.Set(SsXfField::Rotation, &SsXfValues::rotation, RotationOf(style));
    IndentFromComputedStyle(format, style, fonts);
}

void BordersFromComputedStyle(SsXfValues& format, const Attribute& style, const PaletteContext& palette) {
    // Line and colour are set independently, so a side can carry a colour without having a line.
    for (const auto& [cssSide, side] : kCellBorderSides) {
        const Border border = style.GetBorder(cssSide);
        if (const auto line = BorderLineStyle(border))
            format.SetBorderStyle(side, *line);
        if (const SsColorIndex color = ColourToPaletteIndex(border.color, palette); color != ov::kNoColor)
            format.SetBorderColor(side, color);
    }
}

SsXfValues XfFromComputedStyle(const Attribute& style, SsBook& book, FormatUse use) {
    const PaletteContext palette(book);
    SsFontValues font;
    FontFromComputedStyle(font, style, palette);

    SsXfValues format;
    // Must come before the alignment, which looks the font up by this index to measure indents in
    // its height.
    format.Set(SsXfField::Font, &SsXfValues::fontIndex, book.fonts->FindOrAdd(font));
    // For any other use, alignment, indent, rotation and protection stay unmarked.
    if (use == FormatUse::Cell) {
        AlignmentFromComputedStyle(format, style, *book.fonts);
        ProtectionFromComputedStyle(format, style);
    }
    BordersFromComputedStyle(format, style, palette);
    FillFromComputedStyle(format, style, palette);
    TextControlFromComputedStyle(format, style);
    if (const WStringView code = style.GetMsoNumberFormat(); !code.empty())
        format.Set(SsXfField::NumberFormat, &SsXfValues::numberFormat, NumberFormatFromCss(code));
    return format;
}
