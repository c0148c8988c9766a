/*
 * Reads border values and writes them to a style record. A shorthand is normalised and cut into
 * words, and the grammar's classifier decides which aspect each word fills, so that the words may
 * come in any order. Values for a single aspect skip the splitting and go to the record directly.
 * A bare "1" takes a path of its own, which draws a table grid.
 */
#include "css/values/border_parsers.h"

#include "css/values/readers.h"

namespace cssengine {
namespace {

// A word of no known aspect is passed over, and a later word replaces an earlier one of the same
// aspect: "red blue" ends as blue.
void ReadBorderWord(WStringView word, Border& border) {
    const CssPropertyId aspect = ClassifyBorderToken(word);
    if (aspect == CssPropertyId::BorderWidth) {
        const CssBorderWidthKind kind = BorderWidthKind(word);
        border.width = MakeMeasure(kind, kind == CssBorderWidthKind::Length ? ParseLength(word) : Quantity{});
    } else if (aspect == CssPropertyId::BorderStyle) {
        border.style = CssVocabulary::Find<BorderStyle>(word);
    } else if (aspect == CssPropertyId::BorderColor) {
        border.color = CssVocabulary::LookupColor(word);
    }
}

Border ReadBorder(WStringView value) {
    // Kept in a variable because the words are views into it and must stay valid through the loop.
    const WString list = NormalizeValueList(value);
    Border border;
    for (WStringView word : QuotedWords(list))
        ReadBorderWord(word, border);
    return border;
}

void SetTableGrid(Attribute& style) {
    // 0.75 pt is one pixel at 96 pixels to the inch.
    constexpr BorderWidth kOnePixel{CssBorderWidthKind::Length, units_type::Pt, 0.75F};
    constexpr Color kAutomatic{CssColorKind::Auto, 0xFF000000};
    constexpr Color kWindowText{CssColorKind::System, static_cast<uint32_t>(SystemColor::WindowText)};

    const Color frameColor = style.IsSet(CssPropertyId::BorderColor) ? Color{} : kAutomatic;
    style.SetBorder(BorderSide::All, {kOnePixel, BorderStyle::Outset, frameColor});
    for (BorderSide side : {BorderSide::InsideHorizontal, BorderSide::InsideVertical})
        style.SetBorder(side, {kOnePixel, BorderStyle::Outset, kWindowText});
}

}  // namespace

void ParseBorderOn(Attribute& style, BorderSide side, WStringView value) {
    style.SetBorder(side, ReadBorder(value));
}

void ParseAltBorderOn(Attribute& style, BorderSide side, WStringView value) {
    style.SetAltBorder(side, ReadBorder(value));
}

// "1px" is one word and changes nothing, while "1px solid" has two and is read as a shorthand.
void ParseBorder(Attribute& style, WStringView value) {
    if (value == u"1")
        SetTableGrid(style);
    else if (QuotedWords(NormalizeValueList(value)).size() > 1)
        ParseBorderOn(style, BorderSide::All, value);
}

void ParseBorderColor(Attribute& style, WStringView value) {
    // An unknown colour name is not filtered here: the record is handed an unset colour.
    style.SetBorder(BorderSide::All, {.color = CssVocabulary::LookupColor(value)});
}

void ParseAltBorderColor(Attribute& style, WStringView value) {
    style.SetAltBorder(BorderSide::All, {.color = CssVocabulary::LookupColor(value)});
}

void ParseAltBorderWidth(Attribute& style, WStringView value) {
    // A text that is neither a width keyword nor a length leaves the record as it was.
    if (BorderWidth width; readers::LineWidth(value, width))
        style.SetAltBorder(BorderSide::All, {.width = width});
}

void ParseBorderSource(Attribute& style, WStringView value) {
    style.SetMsoBorderRightSource(value);
    style.SetMsoBorderLeftSource(value);
    style.SetMsoBorderTopSource(value);
    style.SetMsoBorderBottomSource(value);
}

}  // namespace cssengine
