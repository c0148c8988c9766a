/*
 * Holds the word and length grammars on which the property parsers are built. Lengths are read in
 * two ways: ClassifyLength strictly decides what a text is, and ParseLength leniently fetches its
 * number and unit. The token classifiers try one set of keywords after another and stop at the
 * first that fits, so the order of their tests decides words that fit several. The splitting
 * functions return views into their argument, which the caller must keep alive.
 */
#include "css/values/grammar.h"

#include <limits>

#include "base/values/numbers.h"

namespace cssengine {
namespace {

// The spelling is in lower case, and texts are lowered before they are compared with it.
struct UnitName {
    WStringView text;
    units_type unit;
};

// In the order in which they are searched for.
constexpr UnitName kUnitNames[] = {
    {u"cm", units_type::Cm},     {u"mm", units_type::Mm}, {u"in", units_type::In}, {u"pt", units_type::Pt},
    {u"pc", units_type::Pc},     {u"em", units_type::Em}, {u"ex", units_type::Ex}, {u"px", units_type::Px},
    {u"%", units_type::Percent}, {u"gd", units_type::Gd},
};

// Clamps first, because converting a double beyond the range of float is undefined: 1e300 becomes
// the largest float.
float ToFloat(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

template <class Enum>
bool IsKeywordOf(WStringView word) {
    return CssVocabulary::Find<Enum>(word) != Enum::Unset;
}

// A keyword of `Kind`, or else its Length or Percentage.
template <class Kind>
Kind KeywordOrLengthKind(WStringView word) {
    if (const Kind keyword = CssVocabulary::Find<Kind>(word); keyword != Kind::Unset)
        return keyword;
    switch (ClassifyLength(word)) {
    case CssLengthKind::Length:
        return Kind::Length;
    case CssLengthKind::Percentage:
        return Kind::Percentage;
    // Neither "auto" nor an invalid text has a place among these kinds, unless the keyword search
    // above has found it.
    default:
        return Kind::Unset;
    }
}

}  // namespace

Quantity ParseLength(WStringView text) {
    const WString plain = ToLowerAscii(WithoutQuotes(text));
    // The order of the table decides, not the order in the text. "12PT" is lowered, matches "pt",
    // and the remaining "12" gives 12 pt. A remainder that is no number counts as 0 but keeps the
    // unit.
    for (const UnitName& name : kUnitNames) {
        if (Contains(plain, name.text))
            return {name.unit, ToFloat(ParseNumber(ReplaceAll(plain, name.text, u"")))};
    }
    // Tried after the units. "32768f" is 32768 / 65536, which is 0.5 without a unit.
    if (Contains(plain, u"f"))
        return {units_type::None, ToFloat(ParseNumber(ReplaceAll(plain, u"f", u"")) / kFixedOne)};
    if (IsNumericString(plain))
        return {units_type::None, ToFloat(ParseNumber(plain))};
    return {};
}

bool HasNumberWithUnit(WStringView text, WStringView unit) {
    // Taking the unit out must leave a number: "12pt" leaves "12" and passes, "abcpt" leaves "abc"
    // and fails.
    return Contains(text, unit) && IsNumericString(ReplaceAll(text, unit, u""));
}

// Quotes are not removed here, unlike in ParseLength. "50%" is a percentage, and both "12pt" and a
// bare "12" are lengths.
CssLengthKind ClassifyLength(WStringView text) {
    const WString plain = ToLowerAscii(Trim(text));
    for (const UnitName& name : kUnitNames) {
        if (HasNumberWithUnit(plain, name.text))
            return name.unit == units_type::Percent ? CssLengthKind::Percentage : CssLengthKind::Length;
    }
    if (Contains(plain, u"auto"))
        return CssLengthKind::Auto;
    return IsNumericString(plain) ? CssLengthKind::Length : CssLengthKind::Invalid;
}

Length ParseAutoOrLength(WStringView text) {
    // For "abcpt" the kind is Invalid although the quantity is 0 pt, so a caller that cares must
    // look at the kind.
    return MakeMeasure(ClassifyLength(text), ParseLength(text));
}

int32_t ParseInteger(WStringView text) {
    return ParseInt(text).value_or(0);
}

double ParseNumber(WStringView text) {
    return ParseDouble(text).value_or(0);
}

CssFontSizeKind FontSizeKind(WStringView word) {
    return KeywordOrLengthKind<CssFontSizeKind>(word);
}

CssPositionKind BackgroundPositionKind(WStringView word) {
    return KeywordOrLengthKind<CssPositionKind>(word);
}

CssBorderWidthKind BorderWidthKind(WStringView word) {
    // Percentages and "auto" are let through as Length too, not just plain lengths.
    if (ClassifyLength(word) != CssLengthKind::Invalid)
        return CssBorderWidthKind::Length;
    return CssVocabulary::Find<CssBorderWidthKind>(word);
}

NoteNumbering NoteNumberingKind(WStringView word) {
    // Numbers are tested first, so a numeric word is never looked up as a keyword.
    return IsNumericString(word) ? NoteNumbering::Number : CssVocabulary::Find<NoteNumbering>(word);
}

// A loose test that matches inside longer words, so stricter tests have to come before it.
bool IsImage(WStringView word) {
    return Contains(word, u"url") || Contains(word, u"uri");
}

CssPropertyId ClassifyBackgroundToken(WStringView word) {
    if (IsKeywordOf<BackgroundAttachment>(word))
        return CssPropertyId::BackgroundAttachment;
    // Lengths count as positions, so "10px" and "50%" end here as well as the keywords.
    if (BackgroundPositionKind(word) != CssPositionKind::Unset)
        return CssPropertyId::BackgroundPosition;
    // Before pictures: "burlywood" holds "url".
    if (CssVocabulary::LookupColor(word).IsSet())
        return CssPropertyId::BackgroundColor;
    if (IsImage(word))
        return CssPropertyId::BackgroundImage;
    return IsKeywordOf<BackgroundRepeat>(word) ? CssPropertyId::BackgroundRepeat : CssPropertyId::Unknown;
}

// Widths are tried first: "thin", "medium", "thick" and "auto" are also the names of styles.
CssPropertyId ClassifyBorderToken(WStringView word) {
    if (BorderWidthKind(word) != CssBorderWidthKind::Unset)
        return CssPropertyId::BorderWidth;
    if (IsKeywordOf<BorderStyle>(word))
        return CssPropertyId::BorderStyle;
    return CssVocabulary::LookupColor(word).IsSet() ? CssPropertyId::BorderColor : CssPropertyId::Unknown;
}

// Never answers Unknown: a word that fits nothing else is taken for a family name.
CssPropertyId ClassifyFontToken(WStringView word) {
    if (IsKeywordOf<FontStyle>(word))
        return CssPropertyId::FontStyle;
    if (IsKeywordOf<FontVariant>(word))
        return CssPropertyId::FontVariant;
    // Must come before the sizes, since a bare number such as "700" would also pass as a length.
    if (IsKeywordOf<FontWeight>(word))
        return CssPropertyId::FontWeight;
    const auto isSize = [](WStringView piece) { return FontSizeKind(piece) != CssFontSizeKind::Unset; };
    // Split at the slash because "12pt/14pt" as a whole is no length. One piece that is a size is
    // enough.
    return std::ranges::any_of(SplitByChar(word, u'/'), isSize) ? CssPropertyId::FontSize : CssPropertyId::FontFamily;
}

CssPropertyId ClassifyLayoutGridToken(WStringView word) {
    if (IsKeywordOf<LayoutGridMode>(word))
        return CssPropertyId::LayoutGridMode;
    return IsKeywordOf<LayoutGridType>(word) ? CssPropertyId::LayoutGridType : CssPropertyId::Unknown;
}

CssPropertyId ClassifyListStyleToken(WStringView word) {
    if (IsKeywordOf<ListStyleType>(word))
        return CssPropertyId::ListStyleType;
    // A word that is neither a type nor a picture is handed on as a position, without a check that
    // it is one.
    return IsImage(word) ? CssPropertyId::ListStyleImage : CssPropertyId::ListStylePosition;
}

std::vector<WStringView> QuotedWords(WStringView value) {
    return SplitByChar(value, u' ');
}

std::vector<WStringView> PlainWords(WStringView value) {
    return SplitByString(value, u" ");
}

WString NormalizeValueList(WStringView value) {
    WString list;
    for (char16_t character : value) {
        const bool isBlank = character == u' ' || character == u'\t' || character == u'\r' || character == u'\n';
        // A blank is dropped while the list built so far ends in a comma, which removes a whole
        // run of them: "a, \n b" becomes "a,b". A blank before a comma stays, and tabs and line
        // breaks elsewhere become spaces.
        if (!isBlank || !list.ends_with(u','))
            list += isBlank ? u' ' : character;
    }
    return StripCommentMarkup(list);
}

WString WithoutQuotes(WStringView text) {
    WString plain(text);
    // Removes the quotes inside the text as well as the outer ones: "it's" becomes "its".
    std::erase_if(plain, [](char16_t character) { return character == u'"' || character == u'\''; });
    return plain;
}

WStringView ExtractBetween(WStringView text, WStringView open, WStringView close) {
    const size_t start = text.find(open);
    if (start == WStringView::npos)
        return {};
    text.remove_prefix(start + open.size());
    // With no `close`, find gives npos and substr takes the rest. From "url(a.gif)", the marks
    // "url(" and ")" give "a.gif".
    return Trim(text.substr(0, text.find(close)));
}

}  // namespace cssengine
