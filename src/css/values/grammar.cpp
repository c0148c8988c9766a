#include "css/values/grammar.h"

#include <limits>

#include "frame/base/values/numbers.h"

namespace cssengine {
namespace {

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

float ToFloat(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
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
    default:
        return Kind::Unset;
    }
}

}  // namespace

Quantity ParseLength(WStringView text) {
    const WString plain = ToLowerAscii(WithoutQuotes(text));
    for (const UnitName& name : kUnitNames) {
        if (Contains(plain, name.text))
            return {name.unit, ToFloat(ParseNumber(ReplaceAll(plain, name.text, u"")))};
    }
    if (Contains(plain, u"f"))
        return {units_type::None, ToFloat(ParseNumber(ReplaceAll(plain, u"f", u"")) / kFixedOne)};
    if (IsNumericString(plain))
        return {units_type::None, ToFloat(ParseNumber(plain))};
    return {};
}

bool HasNumberWithUnit(WStringView text, WStringView unit) {
    return Contains(text, unit) && IsNumericString(ReplaceAll(text, unit, u""));
}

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
    if (ClassifyLength(word) != CssLengthKind::Invalid)
        return CssBorderWidthKind::Length;
    return CssVocabulary::Find<CssBorderWidthKind>(word);
}

NoteNumbering NoteNumberingKind(WStringView word) {
    return IsNumericString(word) ? NoteNumbering::Number : CssVocabulary::Find<NoteNumbering>(word);
}

bool IsImage(WStringView word) {
    return Contains(word, u"url") || Contains(word, u"uri");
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
        if (!isBlank || !list.ends_with(u','))
            list += isBlank ? u' ' : character;
    }
    return StripCommentMarkup(list);
}

WString WithoutQuotes(WStringView text) {
    WString plain(text);
    std::erase_if(plain, [](char16_t character) { return character == u'"' || character == u'\''; });
    return plain;
}

WStringView ExtractBetween(WStringView text, WStringView open, WStringView close) {
    const size_t start = text.find(open);
    if (start == WStringView::npos)
        return {};
    text.remove_prefix(start + open.size());
    return Trim(text.substr(0, text.find(close)));
}

}  // namespace cssengine
