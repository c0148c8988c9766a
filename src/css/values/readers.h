#pragma once

#include "base/text/text.h"
#include "css/values/grammar.h"

// The readers that properties.def names. A reader turns a property's value text into its typed value, and answers
// whether the setter is to be called with it.

namespace cssengine::readers {

// Keywords

// Passes over a word that is not one of the property's keywords.
inline constexpr auto KnownKeyword = []<class Enum>(WStringView text, Enum& value) {
    value = CssVocabulary::Find<Enum>(text);
    return value != Enum::Unset;
};

// Reads such a word as `fallback`.
template <class Enum>
struct KeywordOr {
    constexpr explicit KeywordOr(Enum other) : fallback(other) {}

    bool operator()(WStringView text, Enum& value) const {
        if (!KnownKeyword(text, value))
            value = fallback;
        return true;
    }

    Enum fallback;
};

// Reads such a word as Unset.
inline constexpr auto AnyKeyword = []<class Enum>(WStringView text, Enum& value) {
    return KeywordOr(Enum::Unset)(text, value);
};

bool Decorations(WStringView text, TextDecoration& value);
bool MsoIgnoreBits(WStringView text, MsoIgnore& value);
bool PaginationWords(WStringView text, Pagination& value);
bool NumberOrNoteStyle(WStringView text, NoteNumbering& value);
bool PositionKind(WStringView text, CssPositionKind& value);
bool SourceOfBackground(WStringView text, BackgroundSource& value);
bool FlipAxes(WStringView text, Flip& value);

// Flags

struct IsWord {
    bool operator()(WStringView text, bool& value) const;
    WStringView word;
};

struct IsNotWord {
    bool operator()(WStringView text, bool& value) const;
    WStringView word;
};

bool AlwaysTrue(WStringView text, bool& value);
// "t" or "true"; any other word is passed over.
bool OnlyTrue(WStringView text, bool& value);
bool StartsWithT(WStringView text, bool& value);
bool Spacerun(WStringView text, bool& value);
bool Collapsed(WStringView text, bool& value);

// Whole numbers

// 0 for what is not one.
bool Integer(WStringView text, int& value);
// Passes over a text that does not look like a number.
bool NumericInteger(WStringView text, int& value);
// -1 for such a text.
bool IntegerOrUnset(WStringView text, int& value);
// In 1/65536 of a degree, from degrees or, marked "fd", from that unit itself.
bool Angle(WStringView text, int& value);
bool FirstPageNumber(WStringView text, PageNumberStart& value);
bool StackLevel(WStringView text, ZIndex& value);

// Lengths

// Takes whatever the grammars answer, valid or not.
bool AutoOrLength(WStringView text, Length& value);
bool AnyQuantity(WStringView text, Quantity& value);
// A margin, a position or a size: "auto", a length or a percentage, else nothing.
bool BoxLength(WStringView text, Length& value);
// Counts a percentage as a length too.
bool PlainLength(WStringView text, Length& value);
bool LineWidth(WStringView text, BorderWidth& value);
bool WholeFontSize(WStringView text, FontSize& value);
// Leaves out the line height in "12pt/14pt".
bool SizeBeforeSlash(WStringView text, FontSize& value);
bool LeaderOrCount(WStringView text, TabCount& value);

inline constexpr auto LengthOrPercentage = []<class Kind>(WStringView text, Measure<Kind>& value) {
    const Quantity quantity = ParseLength(text);
    value = AsLengthOrPercentage<Kind>(quantity);
    return quantity.IsValid();
};

inline constexpr auto KeywordOrLength = []<class Kind>(WStringView text, Measure<Kind>& value) {
    if (KnownKeyword(text, value.kind))
        return true;
    const CssLengthKind kind = ClassifyLength(text);
    if (kind == CssLengthKind::Length || kind == CssLengthKind::Percentage)
        value.kind = kind == CssLengthKind::Length ? Kind::Length : Kind::Percentage;
    value = MakeMeasure(value.kind, ParseLength(text));
    return true;
};

// Colours and texts

bool KnownColor(WStringView text, Color& value);
bool AnyColor(WStringView text, Color& value);
bool WholeText(WStringView text, WString& value);
// The first name of a list of font families, without its quotes.
bool FirstFamily(WStringView text, WString& value);

}  // namespace cssengine::readers
