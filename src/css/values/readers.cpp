/*
 * Implements the readers that turn a value text into a typed value for a setter. The result tells
 * the caller whether to store the value, not whether the text was well formed: many readers answer
 * true with an unset or default value, which then replaces what was stored. The value may have
 * been written even when the answer is false, so callers must go by the answer.
 */
#include "css/values/readers.h"

#include "base/values/numbers.h"

namespace cssengine::readers {

bool Decorations(WStringView text, TextDecoration& value) {
    // Unknown words add no bits, so a text without any keyword still stores Unset.
    value = AddKeywordBits(TextDecoration::Unset, PlainWords(text));
    return true;
}

bool MsoIgnoreBits(WStringView text, MsoIgnore& value) {
    value = AddKeywordBits(MsoIgnore::None, QuotedWords(text));
    return true;
}

bool PaginationWords(WStringView text, Pagination& value) {
    value = AddKeywordBits(Pagination::None, PlainWords(text));
    // An empty text is refused, while a text of unknown words is stored as None.
    return !text.empty();
}

bool NumberOrNoteStyle(WStringView text, NoteNumbering& value) {
    value = NoteNumberingKind(text);
    return true;
}

bool PositionKind(WStringView text, CssPositionKind& value) {
    value = BackgroundPositionKind(text);
    return true;
}

bool SourceOfBackground(WStringView text, BackgroundSource& value) {
    // Anything without "auto" in it counts as explicit, even an empty text.
    value = Contains(text, u"auto") ? BackgroundSource::Auto : BackgroundSource::Explicit;
    return true;
}

bool FlipAxes(WStringView text, Flip& value) {
    // Spaces are taken out so that "x y" and "xy" find the same keyword.
    return KnownKeyword(ReplaceAll(text, u" ", u""), value);
}

bool IsWord::operator()(WStringView text, bool& value) const {
    value = EqualsNoCase(text, word);
    return true;
}

bool IsNotWord::operator()(WStringView text, bool& value) const {
    value = !EqualsNoCase(text, word);
    return true;
}

// The property's presence is what counts; its text is not looked at.
bool AlwaysTrue(WStringView, bool& value) {
    value = true;
    return true;
}

bool OnlyTrue(WStringView text, bool& value) {
    value = EqualsNoCase(text, u"t") || EqualsNoCase(text, u"true");
    // The flag is also the answer, so this reader can switch a property on but never off.
    return value;
}

bool StartsWithT(WStringView text, bool& value) {
    value = StartsWithNoCase(text, u"t");
    return true;
}

bool Spacerun(WStringView text, bool& value) {
    // The text may still carry its single quotes, so both spellings are compared.
    value = EqualsNoCase(text, u"yes") || EqualsNoCase(text, u"'yes'");
    return true;
}

bool Collapsed(WStringView text, bool& value) {
    // Unlike the other word tests here, this one is sensitive to case.
    value = text == u"collapsed";
    return true;
}

bool Integer(WStringView text, int& value) {
    value = ParseInteger(text);
    return true;
}

bool NumericInteger(WStringView text, int& value) {
    return IsNumericString(text) && Integer(text, value);
}

bool IntegerOrUnset(WStringView text, int& value) {
    value = IsNumericString(text) ? ParseInteger(text) : -1;
    return true;
}

bool Angle(WStringView text, int& value) {
    constexpr WStringView kFixedDegrees = u"fd";
    const bool isFixed = Contains(text, kFixedDegrees);
    // "90" gives 90 * 65536 = 5898240, and "5898240fd" gives the same number as it stands. Results
    // outside 32 bits are held at the nearest limit.
    value = Saturate<int32_t>(isFixed ? ParseNumber(text.substr(0, text.size() - kFixedDegrees.size()))
                                      : ParseNumber(text) * kFixedOne);
    return true;
}

bool FirstPageNumber(WStringView text, PageNumberStart& value) {
    // A failed keyword search leaves the kind Unset, and a numeric text then turns it into Number.
    // Any other text is stored with the kind Unset.
    if (!KnownKeyword(text, value.kind) && NumericInteger(text, value.value))
        value.kind = PageNumberStartKind::Number;
    return true;
}

bool StackLevel(WStringView text, ZIndex& value) {
    value = {CssLengthKind::Length, ParseInteger(text)};
    return true;
}

bool AutoOrLength(WStringView text, Length& value) {
    value = ParseAutoOrLength(text);
    return true;
}

bool AnyQuantity(WStringView text, Quantity& value) {
    value = ParseLength(text);
    return true;
}

bool BoxLength(WStringView text, Length& value) {
    // The strict grammar goes first, so "abcpt" is refused here although ParseLength would read it
    // as 0 pt.
    value = {ClassifyLength(text)};
    // "auto" has no number to read, so it is accepted before ParseLength is asked.
    if (!value.IsSet() || value.kind == CssLengthKind::Auto)
        return value.IsSet();
    value = MakeMeasure(value.kind, ParseLength(text));
    return value.unit != units_type::Invalid;
}

bool PlainLength(WStringView text, Length& value) {
    // The kind is Length whatever the unit: "50%" becomes a Length of 50 with the unit Percent.
    value = MakeMeasure(CssLengthKind::Length, ParseLength(text));
    return value.unit != units_type::Invalid;
}

bool LineWidth(WStringView text, BorderWidth& value) {
    const CssBorderWidthKind kind = BorderWidthKind(text);
    // A width keyword such as "thin" gets 0 cm as a placeholder, since its kind carries the
    // meaning.
    value = MakeMeasure(kind, kind == CssBorderWidthKind::Length ? ParseLength(text) : Quantity{units_type::Cm, 0});
    return value.IsSet();
}

bool WholeFontSize(WStringView text, FontSize& value) {
    const CssFontSizeKind kind = FontSizeKind(text);
    if (kind == CssFontSizeKind::Length || kind == CssFontSizeKind::Percentage)
        return LengthOrPercentage(text, value);
    // A keyword size carries no number of its own and gets 0 pt; an unknown word leaves the kind
    // Unset and is refused.
    value = {kind, units_type::Pt, 0};
    return value.IsSet();
}

bool SizeBeforeSlash(WStringView text, FontSize& value) {
    const std::vector<WStringView> pieces = SplitByChar(text, u'/');
    // The check for emptiness must come first, because front() on an empty vector is undefined.
    return !pieces.empty() && WholeFontSize(pieces.front(), value);
}

bool LeaderOrCount(WStringView text, TabCount& value) {
    value.unit = units_type::None;
    if (!KnownKeyword(text, value.kind)) {
        const Quantity count = ParseLength(text);
        // A count must have no unit: "3" is a Number, while "3pt" leaves the kind Unset.
        value.kind = count.unit == units_type::None ? TabCountKind::Number : TabCountKind::Unset;
        value.number = count.number;
    }
    return true;
}

bool KnownColor(WStringView text, Color& value) {
    value = CssVocabulary::LookupColor(text);
    return value.IsSet();
}

// Differs from KnownColor in its answer: an unknown name is stored as an unset colour.
bool AnyColor(WStringView text, Color& value) {
    value = CssVocabulary::LookupColor(text);
    return true;
}

bool WholeText(WStringView text, WString& value) {
    value = text;
    return true;
}

bool FirstFamily(WStringView text, WString& value) {
    const std::vector<WStringView> families = SplitByChar(text, u',');
    if (families.empty())
        return false;
    // The quotes go before the escaped dots are restored: from "'My\.Font', serif" comes
    // "My.Font".
    value = ReplaceAll(WithoutQuotes(Trim(families.front())), u"\\.", u".");
    return true;
}

}  // namespace cssengine::readers
