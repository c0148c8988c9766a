/*
 * Turns a cell format or a font into a list of CSS declarations. The writer's style and inline
 * methods both run through WriteXfProperties, which lets the Add functions append in a fixed
 * order, while WriteFontCss calls AddFont alone. Format fields are looked up through
 * FormatSources::For, so one result can mix fields of the format itself, its parent and the
 * fallback. The palette, the dialect and the border unit are set at construction and only read
 * afterwards; the palette is borrowed and has to outlive the writer.
 */
#include "writer/common/format_css.h"

#include "base/text/format.h"
#include "base/values/numbers.h"
#include "base/values/units.h"
#include "nvo/settings.h"
#include "writer/common/escaping.h"

using ov::XfField;

namespace {

// "121" is how the Office dialect spells "distributed".
constexpr WStringView kHAlignKeywords[] = {u"general", u"left",    u"center",        u"right",
                                           u"fill",    u"justify", u"center-across", u"121"};
constexpr WStringView kVAlignKeywords[] = {u"top", u"middle", u"bottom", u"justify", u"121"};

// A code is its position in this table, as in the two above, so entries may be neither reordered
// nor left out. The first two codes share a keyword and therefore need an entry each.
constexpr WStringView kPatternKeywords[] = {
    u"none",
    u"none",
    u"gray-50",
    u"gray-75",
    u"gray-25",
    u"horz-stripe",
    u"vert-stripe",
    u"reverse-diag-stripe",
    u"diag-stripe",
    u"diag-cross",
    u"thick-diag-cross",
    u"thin-horz-stripe",
    u"thin-vert-stripe",
    u"thin-reverse-diag-stripe",
    u"thin-diag-stripe",
    u"thin-horz-cross",
    u"thin-diag-cross",
    u"gray-125",
    u"gray-0625",
};

template <class Code>
WStringView KeywordOf(std::span<const WStringView> keywords, Code code) {
    // A negative code would become a huge index here and fail the same bounds check as one past
    // the end. The empty text that results makes Add leave the property out.
    const size_t index = ToUnderlying(code);
    return index < keywords.size() ? keywords[index] : WStringView();
}

// One line in two units, of which AddBorders picks one. A pixel is 0.75 points, so 1.2pt stands
// beside 1.6px and 2.0pt beside 2.67px.
struct BorderLineCss {
    WStringView points;
    WStringView pixels;
};

constexpr BorderLineCss BorderLineCssOf(ov::LineStyle style) {
    using ov::LineStyle;
    // Styles that CSS cannot tell apart are folded together: the dots of a dash-dot line are lost,
    // its weight is kept.
    switch (style) {
    case LineStyle::Medium:
        return {u"1.2pt solid", u"1.6px solid"};
    case LineStyle::Dashed:
    case LineStyle::DashDot:
    case LineStyle::DashDotDot:
        return {u".5pt dashed", u".67px dashed"};
    case LineStyle::Dotted:
    case LineStyle::Hair:
        return {u".5pt dotted", u".67px dotted"};
    case LineStyle::Thick:
        return {u"2.0pt solid", u"2.67px solid"};
    case LineStyle::Double:
        return {u"2.0pt double", u"2.67px double"};
    case LineStyle::MediumDashed:
    case LineStyle::MediumDashDot:
    case LineStyle::MediumDashDotDot:
    case LineStyle::SlantedDashDot:
        return {u"1.2pt dashed", u"1.6px dashed"};
    // LineStyle::None would end up here too and come out as a solid line, which is why AddBorders
    // skips it before asking.
    default:
        return {u".5pt solid", u".67px solid"};
    }
}

struct BorderProperty {
    ov::BorderSide side;
    Attr property;
    // Matters for the copied dialect only; a saved page has the blank before every border.
    bool hasBlankWhenCopied;
};

// The borders are written in the order of these rows.
constexpr BorderProperty kBorderProperties[] = {
    {ov::BorderSide::Left, Attr::BorderLeft, true},
    {ov::BorderSide::Right, Attr::BorderRight, true},
    {ov::BorderSide::Top, Attr::BorderTop, false},
    {ov::BorderSide::Bottom, Attr::BorderBottom, false},
    {ov::BorderSide::DiagonalUp, Attr::MsoDiagonalUp, false},
    {ov::BorderSide::DiagonalDown, Attr::MsoDiagonalDown, false},
};

// A property without a value would run into the next one.
void Add(writer::CssDeclarations& out, Attr property, WsString value) {
    if (!value.IsEmpty())
        out.push_back({property, std::move(value)});
}

// Both lines belong to one CSS property, so they must be joined into one value; two declarations
// would override each other.
WStringView DecorationText(bool underline, bool strikeThrough) {
    if (underline)
        return strikeThrough ? u"underline line-through" : u"underline";
    return strikeThrough ? u"line-through" : u"none";
}

// Angles up to 90 are written as they are, and those from 91 to 180 count downwards from the
// horizontal: 135 becomes -45 and 180 becomes -90. The stacked code is tested first because it is
// no angle and must not be written as one. Zero writes nothing.
void AddRotation(writer::CssDeclarations& out, int rotation) {
    constexpr int kUpright = 90;
    constexpr int kSteepestDownwards = 180;
    if (rotation == ov::kStackedRotation)
        Add(out, Attr::LayoutFlow, u"vertical");
    else if (rotation > kUpright && rotation <= kSteepestDownwards)
        Add(out, Attr::MsoRotate, IntegerToText(kUpright - rotation));
    else if (rotation != 0)
        Add(out, Attr::MsoRotate, IntegerToText(rotation));
}

void AddAlignment(writer::CssDeclarations& out, const writer::FormatSources& look) {
    Add(out, Attr::TextAlign, HAlignText(look.For(XfField::HAlign).attributes.hAlign));
    Add(out, Attr::VerticalAlign, VAlignText(look.For(XfField::VAlign).attributes.vAlign));
    // Wrapping, indent and shrinking are written only when set. Without them the property is
    // absent, and other rules for the element decide.
    if (look.For(XfField::Wrap).attributes.wrap)
        Add(out, Attr::WhiteSpace, u"normal");
    AddRotation(out, look.For(XfField::Rotation).attributes.rotation);
    if (const int indent = look.For(XfField::Indent).attributes.indent)
        Add(out, Attr::MsoCharIndentCount, IntegerToText(indent));
    if (look.For(XfField::ShrinkToFit).attributes.shrinkToFit)
        Add(out, Attr::MsoTextControl, u"shrinktofit");
}

void AddProtection(writer::CssDeclarations& out, const writer::FormatSources& look) {
    // Both words are written in every case, as one value such as "locked visible". The first is
    // held as a WString because two literals could not be joined with a plus.
    const WString locked = look.For(XfField::Locked).attributes.locked ? u"locked" : u"unlocked";
    Add(out, Attr::MsoProtection, locked + (look.For(XfField::Hidden).attributes.hidden ? u" hidden" : u" visible"));
}

}  // namespace

WStringView HAlignText(ov::HAlign alignment) {
    return KeywordOf(kHAlignKeywords, alignment);
}

WStringView VAlignText(ov::VAlign alignment) {
    return KeywordOf(kVAlignKeywords, alignment);
}

WStringView PatternText(ov::FillPattern pattern) {
    return KeywordOf(kPatternKeywords, pattern);
}

uint32_t PaletteColorRgb(uint8_t index, std::span<const uint32_t> palette) {
    // This index is written as a colour that no reader accepts, which leaves the choice to the reader.
    constexpr uint8_t kUndefinedColor = 253;
    constexpr uint32_t kRgbMask = 0xFFFFFF;
    // Has to come before the bounds check, which could turn this index into black. ColorText makes
    // eight digits of the result, "#FFFFFFFF".
    if (index == kUndefinedColor)
        return UINT32_MAX;
    // The mask drops the top byte of a palette entry, so 0xFF112233 gives 0x112233. With that
    // byte, ColorText would write more than six digits.
    return index < ov::kPaletteSize && index < palette.size() ? palette[index] & kRgbMask : 0;
}

namespace writer {

// Each FormatView starts with these values, so a lookup that ends in a fallback nobody has filled
// yields them.
XfAttributes InitStyleHead() {
    XfAttributes attributes;
    attributes.locked = true;
    attributes.vAlign = ov::VAlign::Center;
    for (const ov::BorderSide side : ov::kBorderSides)
        attributes.SetBorderColor(side, ov::kNoColor);
    attributes.patternColor = ov::kAutomaticColor;
    attributes.backgroundColor = ov::kNoColor;
    return attributes;
}

// The border unit is asked for once, so all borders from one writer are in the same unit.
CssWriter::CssWriter(std::span<const uint32_t> palette, CssDialect dialect)
    : palette_(palette), dialect_(dialect), bordersInPoints_(_nvo_QueryFeatureState(Feature::BorderWidthsInPoints)) {}

CssDeclarations CssWriter::WriteFontCss(const XfFont& font) const {
    // With a full mask each lookup stops at `own`, and the parent and the fallback are never
    // consulted. Passing the same sources again as `format` to AddFont is what adds the face.
    const FormatSources format{.own = {.mask = XfMask::Full(), .font = &font}};
    CssDeclarations out;
    AddFont(out, format, &format);
    // Superscript and subscript are written for fonts alone: in a cell's declarations
    // vertical-align already carries the alignment of the cell.
    if (font.escapement == ov::Escapement::Superscript)
        Add(out, Attr::VerticalAlign, u"super");
    else if (font.escapement == ov::Escapement::Subscript)
        Add(out, Attr::VerticalAlign, u"sub");
    return out;
}

CssDeclarations CssWriter::WriteStyleCss(const FormatSources& format, const FormatSources& look) const {
    return WriteXfProperties(look, &format);
}

CssDeclarations CssWriter::WriteInlineCss(const FormatSources& format) const {
    // The null format is what keeps the face and the number format out.
    return WriteXfProperties(format, nullptr);
}

CssDeclarations CssWriter::WriteXfProperties(const FormatSources& look, const FormatSources* format) const {
    CssDeclarations out;
    AddFont(out, look, format);
    AddAlignment(out, look);
    AddBorders(out, look);
    AddFill(out, look);
    if (format) {
        const std::optional<WStringView> text = format->For(XfField::NumberFormat).numberFormat;
        Add(out, Attr::MsoNumberFormat, text ? NumberFormatValue(*text) : u"General");
    }
    AddProtection(out, look);
    return out;
}

void CssWriter::AddFont(CssDeclarations& out, const FormatSources& look, const FormatSources* format) const {
    // Stands in wherever the source that a mask selects has no font of its own, so the lambda
    // below can return a reference. With neither of the two, no font property is written.
    const XfFont* anyFont = look.own.font ? look.own.font : look.fallback.font;
    if (!anyFont)
        return;
    const auto fontOf = [anyFont](const FormatSources& sources, XfField field) -> const XfFont& {
        const XfFont* font = sources.For(field).font;
        return font ? *font : *anyFont;
    };

    Add(out, Attr::Color, LineColorText(fontOf(look, XfField::FontColor).color));
    // The height is in twips, twenty to a point. The divisor is a double so that 210 gives 10.5
    // and not 10.
    const double points = fontOf(look, XfField::FontHeight).height / double{kTwipsPerPoint};
    // The detour through float changes how a tie is rounded. A height of 203 is 10.15 points: a
    // saved page gets 10.2pt, a copied one 10.1pt, because the nearest float lies just below
    // 10.15.
    Add(out, Attr::FontSize,
        FormatWString(u"%.1fpt", dialect_ == CssDialect::Copied ? static_cast<float>(points) : points));
    if (format)
        Add(out, Attr::FontFamily, FontFamilyValue(FixedText(fontOf(*format, XfField::FontFace).face)));
    // The plain values, 400, normal and none, are written too, so that nothing bold, italic or
    // underlined is taken over from a more general rule. Any kind of underline becomes the same
    // simple one.
    Add(out, Attr::FontWeight, fontOf(look, XfField::FontBold).bold ? u"700" : u"400");
    Add(out, Attr::FontStyle, fontOf(look, XfField::FontItalic).italic ? u"italic" : u"normal");
    Add(out, Attr::TextDecoration,
        DecorationText(fontOf(look, XfField::FontUnderline).underline != ov::Underline::None,
                       fontOf(look, XfField::FontStrikeThrough).strikeThrough));
}

void CssWriter::AddBorders(CssDeclarations& out, const FormatSources& look) const {
    for (const auto& [side, property, hasBlankWhenCopied] : kBorderProperties) {
        // Style and colour are separate fields, so a side may have its style from the cell and its
        // colour from the parent.
        const ov::LineStyle style = look.For(ov::BorderStyleField(side)).attributes.BorderStyle(side);
        if (style == ov::LineStyle::None)
            continue;
        const BorderLineCss line = BorderLineCssOf(style);
        // A dashed top border in points with the automatic colour is " .5pt dashed windowtext" on
        // a saved page. A copied one has no blank before it at the top, and gives the colour as a
        // number.
        WString value = dialect_ == CssDialect::Saved || hasBlankWhenCopied ? u" " : u"";
        value += bordersInPoints_ ? line.points : line.pixels;
        value += u' ' + LineColorText(look.For(ov::BorderColorField(side)).attributes.BorderColor(side));
        Add(out, property, value);
    }
}

void CssWriter::AddFill(CssDeclarations& out, const FormatSources& look) const {
    const ov::FillPattern pattern = look.For(XfField::Pattern).attributes.pattern;
    if (pattern == ov::FillPattern::None)
        return;
    // Neither is const, since a solid fill swaps them. A solid fill with a palette colour as its
    // pattern colour and an automatic background thus gets that colour as its CSS background, and
    // "auto" in its pattern value.
    uint8_t background = look.For(XfField::BackgroundColor).attributes.backgroundColor;
    uint8_t foreground = look.For(XfField::PatternColor).attributes.patternColor;
    // A solid fill shows nothing but its pattern colour.
    if (pattern == ov::FillPattern::Solid)
        std::swap(background, foreground);
    Add(out, Attr::Background, FillColorText(background));
    Add(out, Attr::MsoPattern, FillColorText(foreground) + u' ' + WString(PatternText(pattern)));
}

WString CssWriter::ColorText(uint8_t index) const {
    // Pads with zeros on the left: 0xFF becomes "#0000FF".
    return FormatWString(u"#%06X", PaletteColorRgb(index, palette_));
}

// The automatic colour of text and lines is the system's, which a saved page names so: black would open again as a
// colour of its own.
WString CssWriter::LineColorText(uint8_t index) const {
    return index == ov::kAutomaticColor && dialect_ == CssDialect::Saved ? u"windowtext" : ColorText(index);
}

WString CssWriter::FillColorText(uint8_t index) const {
    // Both special indices are caught before ColorText, which would look them up in the palette
    // like any other.
    if (index == ov::kNoColor)
        return u"none";
    return index == ov::kAutomaticColor ? u"auto" : ColorText(index);
}

}  // namespace writer
