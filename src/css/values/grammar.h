#pragma once

#include "css/values/values.h"
#include "css/vocabulary/vocabulary.h"

// The small grammars that the property parsers share. None of them fails: what it cannot read comes out as unset.

namespace cssengine {

// A number and the first unit found anywhere in the text ("abcpt" is 0 pt). Quotes are ignored, and a number marked
// with "f" is in 16.16 fixed point.
Quantity ParseLength(WStringView text);

// "auto", a length or a percentage. Stricter than ParseLength: the rest of the text must be a plain number.
CssLengthKind ClassifyLength(WStringView text);
bool HasNumberWithUnit(WStringView text, WStringView unit);

// ClassifyLength and ParseLength together, whether or not they agree.
Length ParseAutoOrLength(WStringView text);

// The whole text as a decimal integer, saturating; 0 when it is none.
int32_t ParseInteger(WStringView text);

// The whole text as a decimal number, saturating; 0 when it is none.
double ParseNumber(WStringView text);

// What a word is, among a property's keywords and the lengths.
CssFontSizeKind FontSizeKind(WStringView word);
CssPositionKind BackgroundPositionKind(WStringView word);
CssBorderWidthKind BorderWidthKind(WStringView word);
NoteNumbering NoteNumberingKind(WStringView word);

// Whether the word refers to a picture.
bool IsImage(WStringView word);

// The property that one word of a shorthand is meant for; Unknown when there is none.
CssPropertyId ClassifyBackgroundToken(WStringView word);
CssPropertyId ClassifyBorderToken(WStringView word);
CssPropertyId ClassifyFontToken(WStringView word);
CssPropertyId ClassifyLayoutGridToken(WStringView word);
CssPropertyId ClassifyListStyleToken(WStringView word);

// The bits of those words in the list that are keywords of `Bits`, added to `bits`.
template <BitSet Bits>
Bits AddKeywordBits(Bits bits, const std::vector<WStringView>& words) {
    for (WStringView word : words)
        bits = bits | CssVocabulary::Find<Bits>(word);
    return bits;
}

// The words of a value, split at spaces outside quotes.
std::vector<WStringView> QuotedWords(WStringView value);
// The same, taking no notice of quotes.
std::vector<WStringView> PlainWords(WStringView value);

// Prepares a shorthand for splitting into words: no space is left after a comma, so that a list stays one word.
WString NormalizeValueList(WStringView value);

WString WithoutQuotes(WStringView text);

// The trimmed text after the first `open`, up to the next `close` or the end. Empty when there is no `open`.
WStringView ExtractBetween(WStringView text, WStringView open, WStringView close);

template <class Kind>
Measure<Kind> MakeMeasure(Kind kind, Quantity quantity) {
    return {kind, quantity.unit, quantity.number};
}

// A valid quantity as a percentage or else a length.
template <class Kind>
Measure<Kind> AsLengthOrPercentage(Quantity quantity) {
    return MakeMeasure(quantity.unit == units_type::Percent ? Kind::Percentage : Kind::Length, quantity);
}

}  // namespace cssengine
