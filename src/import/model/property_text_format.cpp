/*
 * Builds a cell format from the texts of a page's style properties. XfFromStyleProperties runs the
 * whole path: it reads the font and stores only its index in the format, then lets one function
 * each for alignment, borders, protection and fill write into the same SsXfValues. Words go
 * through the lookup tables, numbers through _wtoi or _wtof, and colours through one
 * PaletteContext. An absent property leaves its field unmarked. In borders and fill the later
 * steps build on the earlier ones, so their order matters.
 */
#include "import/model/property_text_format.h"

#include "base/values/units.h"
#include "import/model/css_text.h"
#include "import/model/text_table.h"

namespace {

using ov::FillPattern;
using ov::LineStyle;

constexpr TextRow<ov::HAlign> kHorizontalAlignments[] = {
    {u"general", ov::HAlign::General}, {u"left", ov::HAlign::Left},
    {u"center", ov::HAlign::Center},   {u"middle", ov::HAlign::Center},
    {u"right", ov::HAlign::Right},     {u"fill", ov::HAlign::Fill},
    {u"justify", ov::HAlign::Justify}, {u"center-across", ov::HAlign::CenterAcross},
    {u"121", ov::HAlign::Distributed},
};

constexpr TextRow<ov::VAlign> kVerticalAlignments[] = {
    {u"121", ov::VAlign::Distributed}, {u"bottom", ov::VAlign::Bottom}, {u"justify", ov::VAlign::Justify},
    {u"middle", ov::VAlign::Center},   {u"top", ov::VAlign::Top},
};

constexpr TextRow<ov::Underline> kUnderlines[] = {
    {u"double", ov::Underline::Double},
    {u"double-accounting", ov::Underline::DoubleAccounting},
    {u"single", ov::Underline::Single},
    {u"single-accounting", ov::Underline::SingleAccounting},
};

// The word none means a background without a hatch and so gives Solid. FillPattern::None is what
// FillFromStyleProperties stores for a word that has no row here.
constexpr TextRow<FillPattern> kPatterns[] = {
    {u"diag-cross", FillPattern::DiagonalCross},
    {u"diag-stripe", FillPattern::DiagonalStripe},
    {u"gray-0625", FillPattern::Gray0625},
    {u"gray-125", FillPattern::Gray125},
    {u"gray-25", FillPattern::Gray25},
    {u"gray-50", FillPattern::Gray50},
    {u"gray-75", FillPattern::Gray75},
    {u"horz-stripe", FillPattern::HorizontalStripe},
    {u"none", FillPattern::Solid},
    {u"reverse-diag-stripe", FillPattern::ReverseDiagonalStripe},
    {u"thick-diag-cross", FillPattern::ThickDiagonalCross},
    {u"thin-diag-cross", FillPattern::ThinDiagonalCross},
    {u"thin-diag-stripe", FillPattern::ThinDiagonalStripe},
    {u"thin-horz-cross", FillPattern::ThinHorizontalCross},
    {u"thin-horz-stripe", FillPattern::ThinHorizontalStripe},
    {u"thin-reverse-diag-stripe", FillPattern::ThinReverseDiagonalStripe},
    {u"thin-vert-stripe", FillPattern::ThinVerticalStripe},
    {u"vert-stripe", FillPattern::VerticalStripe},
};

// BorderStyleFromText adds the endings _thin, _medium and _thick by width before it looks here.
// Plain solid has no row because it gets an ending at every width; a style without a _medium row,
// such as dotted, has one line for all widths.
constexpr TextRow<LineStyle> kLineStyles[] = {
    {u"dashed", LineStyle::Dashed},
    {u"dashed_medium", LineStyle::MediumDashed},
    {u"dot-dash", LineStyle::DashDot},
    {u"dot-dash-slanted", LineStyle::SlantedDashDot},
    {u"dot-dash_medium", LineStyle::MediumDashDot},
    {u"dot-dot-dash", LineStyle::DashDotDot},
    {u"dot-dot-dash_medium", LineStyle::MediumDashDotDot},
    {u"dotted", LineStyle::Dotted},
    {u"double", LineStyle::Double},
    {u"hairline", LineStyle::Hair},
    {u"none", LineStyle::None},
    {u"solid_medium", LineStyle::Medium},
    {u"solid_thick", LineStyle::Thick},
    {u"solid_thin", LineStyle::Thin},
};

constexpr TextRow<ov::ReadingOrder> kReadingOrders[] = {
    {u"rtl", ov::ReadingOrder::RightToLeft},
    {u"ltr", ov::ReadingOrder::LeftToRight},
};

constexpr std::pair<StyleSlot, ov::BorderSide> kSideSlots[] = {
    {StyleSlot::BorderLeft, ov::BorderSide::Left},
    {StyleSlot::BorderRight, ov::BorderSide::Right},
    {StyleSlot::BorderTop, ov::BorderSide::Top},
    {StyleSlot::BorderBottom, ov::BorderSide::Bottom},
    {StyleSlot::MsoDiagonalUp, ov::BorderSide::DiagonalUp},
    {StyleSlot::MsoDiagonalDown, ov::BorderSide::DiagonalDown},
};

constexpr ov::BorderSide kEdges[] = {ov::BorderSide::Left, ov::BorderSide::Right, ov::BorderSide::Top,
                                     ov::BorderSide::Bottom};

// Splits at blanks and tabs and stops after `limit` words, so a text with more looks the same as
// one with exactly that many. The words are views into `text` and must not outlive it.
std::vector<WStringView> FirstWords(WStringView text, size_t limit) {
    constexpr WStringView kBlanks = u" \t";
    std::vector<WStringView> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != WStringView::npos && words.size() < limit;) {
        const size_t end = text.find_first_of(kBlanks, start);
        // For the last word `end` is npos: substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

// The line of "none", "width style colour" or "style colour width".
std::optional<SsBorder> ParseBorder(WStringView text, const PaletteContext& palette) {
    const std::vector<WStringView> words = FirstWords(text, 3);
    if (words.size() == 1 && EqualsNoCase(words[0], u"none"))
        return SsBorder{LineStyle::None, ov::kNoColor};
    if (words.size() != 3)
        return std::nullopt;
    // The first word tells the order: 1.0pt dashed red has its width in front, and any other start
    // is read as style, colour, width, as in dashed red 1.0pt.
    if (words[0].ends_with(u"pt"))
        return SsBorder{BorderStyleFromText(words[0], words[1]), palette.IndexOf(ParseCssColor(words[2]))};
    return SsBorder{BorderStyleFromText(words[2], words[0]), palette.IndexOf(ParseCssColor(words[1]))};
}

// Besides a line, the border of all edges may be HTML's number of pixels, with its colour in bordercolor.
std::optional<SsBorder> ParseEdgeBorder(const StyleProperties& properties, const PaletteContext& palette) {
    const WStringView text = properties.Get(StyleSlot::Border);
    if (const auto border = ParseBorder(text, palette))
        return border;
    const std::vector<WStringView> words = FirstWords(text, 2);
    // An empty text, a 0 or exactly two words set nothing. Any other single word gives a thin
    // line, so 1 and 5 look the same.
    if (words.size() != 1 || words[0] == u"0")
        return std::nullopt;
    return SsBorder{LineStyle::Thin, palette.IndexOf(ParseCssColor(properties.Get(StyleSlot::BorderColor)))};
}

void SetBorder(SsXfValues& format, ov::BorderSide side, const std::optional<SsBorder>& border) {
    if (!border)
        return;
    format.SetBorderStyle(side, border->style);
    if (border->color != ov::kNoColor)
        format.SetBorderColor(side, border->color);
}

// Stores what `read` makes of a property's text and marks its field, when the property is present.
template <class Values>
struct PropertyReader {
    template <class Field, class T, class Read>
    void operator()(StyleSlot slot, Field field, T Values::*member, Read read) const {
        // `read` never sees an empty text. The cast lets converters that return a plain int, such
        // as _wtoi, fill narrower fields.
        if (const WStringView text = properties.Get(slot); !text.empty())
            values.Set(field, member, static_cast<T>(read(text)));
    }

    const StyleProperties& properties;
    Values& values;
};

// The lambda keeps a view of `word`, so pass a literal or other text that outlives it. A text that
// differs gives false, which is still stored: a font style of normal marks Italic as off.
auto IsWord(WStringView word) {
    return [word](WStringView text) { return EqualsNoCase(text, word); };
}

// A property that is present marks its field even when its word is unknown; the field then gets
// General, Top or Context.
void AlignmentFromStyleProperties(SsXfValues& format, const StyleProperties& properties) {
    const PropertyReader<SsXfValues> read{properties, format};
    read(StyleSlot::TextAlign, SsXfField::HorizontalAlignment, &SsXfValues::horizontalAlignment, HAlignFromText);
    read(StyleSlot::VerticalAlign, SsXfField::VerticalAlignment, &SsXfValues::verticalAlignment,
         [](WStringView text) { return LookupTextNoCase(kVerticalAlignments, text).value_or(ov::VAlign::Top); });
    read(StyleSlot::MsoRotate, SsXfField::Rotation, &SsXfValues::rotation, _wtoi);
    // An indent too large for a byte is clamped: 300 is stored as 255 and does not wrap round to
    // 44.
    read(StyleSlot::MsoCharIndentCount, SsXfField::Indent, &SsXfValues::indent,
         [](WStringView text) { return Saturate<uint8_t>(_wtoi(text)); });
    read(StyleSlot::MsoTextControl, SsXfField::Shrink, &SsXfValues::shrink, IsWord(u"shrinktofit"));
    read(StyleSlot::WhiteSpace, SsXfField::Wrap, &SsXfValues::wrap, IsWord(u"normal"));
    read(StyleSlot::Dir, SsXfField::ReadingOrder, &SsXfValues::readingOrder,
         [](WStringView text) { return LookupTextNoCase(kReadingOrders, text).value_or(ov::ReadingOrder::Context); });
}

// The two words count by position: unlocked visible stores false in both fields, and a single word
// leaves Hidden unmarked.
void ProtectionFromStyleProperties(SsXfValues& format, const StyleProperties& properties) {
    const std::vector<WStringView> words = FirstWords(properties.Get(StyleSlot::MsoProtection), 2);
    if (!words.empty())
        format.Set(SsXfField::Locked, &SsXfValues::locked, EqualsNoCase(words[0], u"locked"));
    if (words.size() > 1)
        format.Set(SsXfField::Hidden, &SsXfValues::hidden, EqualsNoCase(words[1], u"hidden"));
}

void FillFromStyleProperties(SsXfValues& format, const StyleProperties& properties, const PaletteContext& palette) {
    const std::vector<WStringView> words = FirstWords(properties.Get(StyleSlot::MsoPattern), 2);
    if (!words.empty())
        format.Set(SsXfField::PatternColor, &SsXfValues::patternColor, palette.IndexOf(ParseCssColor(words[0])));
    if (words.size() > 1)
        format.Set(SsXfField::Pattern, &SsXfValues::pattern,
                   LookupText(kPatterns, words[1]).value_or(FillPattern::None));

    // This must follow the pattern, since the test below asks whether one was set. A background
    // alone gets a solid pattern; beside a pattern text of red gray-50 it keeps Gray50.
    if (const WStringView color = properties.Get(StyleSlot::Background); !color.empty()) {
        format.Set(SsXfField::BackgroundColor, &SsXfValues::backgroundColor, palette.IndexOf(ParseCssColor(color)));
        if (!format.Has(SsXfField::Pattern))
            format.SetSolidPattern();
    }
}

}  // namespace

// Only whole points count: 10.5pt gives 10 points, which are 200 twips. Both steps saturate, so an
// oversized number ends at 65535 twips and does not wrap round to a small font.
uint16_t CssFontSizeToTwips(WStringView text) {
    return Saturate<uint16_t>(SaturatingMultiply(_wtoi(text), kTwipsPerPoint));
}

ov::HAlign HAlignFromText(WStringView text) {
    return LookupTextNoCase(kHorizontalAlignments, text).value_or(ov::HAlign::General);
}

LineStyle BorderStyleFromText(WStringView width, WStringView style) {
    constexpr double kMediumPoints = 1.0;
    constexpr double kThickPoints = 1.5;
    if (width.empty())
        return LineStyle::None;

    const double points = _wtof(width);
    // For solid the width chooses the line: 0.5pt gives solid_thin, 1.0pt solid_medium and 1.5pt
    // solid_thick. Other styles take a _medium row from 1.0pt on, if they have one: dashed at
    // 1.0pt becomes MediumDashed, while double stays Double.
    WString name(style);
    if (EqualsNoCase(style, u"solid") && points >= kThickPoints)
        name += u"_thick";
    else if (EqualsNoCase(style, u"solid"))
        name += points < kMediumPoints ? u"_thin" : u"_medium";
    else if (points >= kMediumPoints && LookupText(kLineStyles, name + u"_medium"))
        name += u"_medium";
    return LookupText(kLineStyles, name).value_or(LineStyle::None);
}

SsFontValues FontFromStyleProperties(const StyleProperties& properties, const PaletteContext& palette) {
    SsFontValues font;
    const PropertyReader<SsFontValues> read{properties, font};
    read(StyleSlot::FontSize, SsFontField::Height, &SsFontValues::height, CssFontSizeToTwips);
    read(StyleSlot::Color, SsFontField::Color, &SsFontValues::color,
         [&](WStringView text) { return palette.IndexOf(ParseCssColor(text)); });
    // Takes the first of a list of families: Arial, sans-serif gives Arial. Without a comma find
    // returns npos, and kLongestFontFace alone limits the length.
    read(StyleSlot::FontFamily, SsFontField::Face, &SsFontValues::face,
         [](WStringView text) { return text.substr(0, std::min(text.find(u','), kLongestFontFace)); });
    read(StyleSlot::FontStyle, SsFontField::Italic, &SsFontValues::italic, IsWord(u"italic"));
    read(StyleSlot::FontWeight, SsFontField::Weight, &SsFontValues::weight, _wtoi);
    read(StyleSlot::MsoFontCharset, SsFontField::Charset, &SsFontValues::charset, _wtoi);
    read(StyleSlot::TextDecoration, SsFontField::StrikeOut, &SsFontValues::strikeOut, IsWord(u"line-through"));
    read(StyleSlot::TextUnderlineStyle, SsFontField::Underline, &SsFontValues::underline,
         [](WStringView text) { return LookupText(kUnderlines, text).value_or(ov::Underline::None); });
    return font;
}

void BordersFromStyleProperties(SsXfValues& format, const StyleProperties& properties, const PaletteContext& palette) {
    const std::optional<SsBorder> edgeBorder = ParseEdgeBorder(properties, palette);
    for (const ov::BorderSide edge : kEdges)
        SetBorder(format, edge, edgeBorder);
    // The sides come after the common border so that they can overwrite it: with a border of 1 and
    // a left border of none, the left edge ends with None and the other three with Thin.
    for (const auto& [slot, side] : kSideSlots)
        SetBorder(format, side, ParseBorder(properties.Get(slot), palette));
}

SsXfValues XfFromStyleProperties(const StyleProperties& properties, SsBook& book) {
    const PaletteContext palette(book);
    SsXfValues format;
    if (const WStringView name = properties.Get(StyleSlot::MsoStyleName); !name.empty())
        format.SetStyleName(name);
    // A parent that is not yet among the book's formats leaves Parent unmarked, so a style has to
    // be there before those that name it.
    if (const SsXf* parent = book.formats->FindByStyleName(properties.Get(StyleSlot::MsoStyleParent)))
        format.Set(SsXfField::Parent, &SsXfValues::parentIndex, parent->tableIndex);
    // The mask stays 0 when no font property is present; the format then names no font and the
    // book's font table is left alone.
    if (const SsFontValues font = FontFromStyleProperties(properties, palette); font.mask != 0)
        format.Set(SsXfField::Font, &SsXfValues::fontIndex, book.fonts->FindOrAdd(font));
    AlignmentFromStyleProperties(format, properties);
    BordersFromStyleProperties(format, properties, palette);
    ProtectionFromStyleProperties(format, properties);
    FillFromStyleProperties(format, properties, palette);
    return format;
}
