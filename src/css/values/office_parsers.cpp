/*
 * Reads the values that fill several mso- settings at once or build on the setting already stored.
 * Each parser splits its value at spaces without regard to quotes and gives the words a meaning by
 * position or by keyword. Columns and paper source need an exact number of words and otherwise
 * leave the record unchanged.
 */
#include "css/values/office_parsers.h"

#include "css/values/box_rule.h"
#include "css/values/readers.h"

namespace cssengine {
namespace {

using namespace readers;

// The colour is tried first, and a word that is neither a colour nor a pattern style changes
// nothing.
void ParsePatternWord(Attribute& style, WStringView word) {
    if (Color color; KnownColor(word, color))
        style.SetMsoPatternColor(color);
    else if (PatternStyle pattern; KnownKeyword(word, pattern))
        style.SetMsoPatternStyle(pattern);
}

}  // namespace

void ParseAltPadding(Attribute& style, WStringView value) {
    // The setters must stand in the order top, right, bottom, left. "1pt 2pt" then gives 1 pt to
    // top and bottom and 2 pt to right and left.
    SetBoxSides<Padding>(style, PlainWords(value), LengthOrPercentage,
                         {&Attribute::SetMsoPaddingTopAlt, &Attribute::SetMsoPaddingRightAlt,
                          &Attribute::SetMsoPaddingBottomAlt, &Attribute::SetMsoPaddingLeftAlt});
}

void ParseColumns(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    // The words are count, evenness and spacing: "2 even 36pt" sets 2 columns, even, 36 pt apart.
    if (words.size() != 3)
        return;
    style.SetMsoColumns(ParseInteger(words[0]));
    style.SetMsoColumnsEven(EqualsNoCase(words[1], u"even"));
    style.SetMsoColumnsSpacing(ParseAutoOrLength(words[2]));
}

void ParsePaperSource(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    if (words.size() != 2)
        return;
    style.SetMsoPaperSourceFirstPage(ParseInteger(words[0]));
    style.SetMsoPaperSourceOtherPages(ParseInteger(words[1]));
}

void ParsePattern(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    if (!words.empty())
        ParsePatternWord(style, words[0]);
    // With three or more words just the first one counts.
    if (words.size() == 2)
        ParsePatternWord(style, words[1]);
}

// Locking and hiding are separate settings: a word replaces its opposite and leaves the other pair as it was.
void ParseProtection(Attribute& style, WStringView value) {
    constexpr Protection kLocking = Protection::Locked | Protection::Unlocked;
    constexpr Protection kHiding = Protection::Hidden | Protection::Visible;
    for (WStringView word : PlainWords(value)) {
        // Clears the pair that the word belongs to, then adds its bit: Locked and Visible followed
        // by "hidden" gives Locked and Hidden. The record is read again for each word, so the
        // words build on one another.
        if (Protection bit; KnownKeyword(word, bit))
            style.SetMsoProtection(Without(style.GetMsoProtection(), Has(kLocking, bit) ? kLocking : kHiding) | bit);
    }
}

}  // namespace cssengine
