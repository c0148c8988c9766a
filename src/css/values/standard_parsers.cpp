/*
 * Splits the text of shorthand and other irregular properties into words and stores in the style
 * what each word says. The parsers for background, font, layout grid and list style classify a
 * word as one of the properties and hand it to ParseValue, so a shorthand and its longhands share
 * their reading. Clip, margin and padding go through SetBoxSides instead, with a reader and four
 * setters. Nothing is kept between calls except in the style itself, where a lone background
 * position word waits for its partner.
 */
#include "css/values/standard_parsers.h"

#include <cmath>

#include "css/values/box_rule.h"
#include "css/values/declaration.h"
#include "css/values/readers.h"

namespace cssengine {
namespace {

using namespace readers;

// Positions and clip edges keep only the whole part of a percentage.
template <class Kind>
Measure<Kind> WithWholePercentage(Measure<Kind> measure) {
    // Truncation goes toward zero: 33.9% becomes 33% and -33.9% becomes -33%. Other kinds keep
    // their fraction.
    if (measure.kind == Kind::Percentage)
        measure.number = std::trunc(measure.number);
    return measure;
}

AxisPosition ReadAxisPosition(WStringView word) {
    const CssPositionKind kind = BackgroundPositionKind(word);
    // A keyword has no number, so only its kind is filled in and the unit stays Invalid. A kind of
    // -1 leaves by the same way and makes IsSet() false, by which ParseBackgroundPosition knows an
    // unreadable word.
    if (kind != CssPositionKind::Length && kind != CssPositionKind::Percentage)
        return {kind};
    return WithWholePercentage(MakeMeasure(kind, ParseLength(word)));
}

// Position words count in pairs. The first waits in the record, even for a later declaration.
void AddBackgroundPositionWord(Attribute& style, WStringView word) {
    // A copy, because the next statement overwrites the pending word while its text is still
    // needed for the pair.
    const WString first(style.GetPendingBackgroundPosition());
    // An empty record takes the word; a filled one is emptied, so that a third word starts a new
    // pair. "left top right" sets left and top and leaves "right" waiting.
    style.SetPendingBackgroundPosition(first.empty() ? word : WStringView());
    if (!first.empty())
        ParseBackgroundPosition(style, first + u' ' + WString(word));
}

bool ReadClipEdge(WStringView word, Length& edge) {
    // The result tells of the reading alone; truncating the edge afterwards does not change it.
    const bool isValid = LengthOrPercentage(word, edge);
    edge = WithWholePercentage(edge);
    return isValid;
}

// "12px / 20px" is one word, a size with its line height.
WString WithoutSpacesAtSlashes(WStringView list) {
    // The inner call removes the space before the slash, the outer one the space after it: "12px /
    // 20px" becomes "12px/ 20px" and then "12px/20px".
    return ReplaceAll(ReplaceAll(list, u" /", u"/"), u"/ ", u"/");
}

}  // namespace

void ParseBackground(Attribute& style, WStringView value) {
    const WString list = NormalizeValueList(value);
    for (WStringView word : QuotedWords(list)) {
        const CssPropertyId id = ClassifyBackgroundToken(word);
        // Position words take a detour because ParseBackgroundPosition accepts nothing but a pair;
        // handed over singly, each would be dropped.
        if (id == CssPropertyId::BackgroundPosition)
            AddBackgroundPositionWord(style, word);
        else
            ParseValue(style, id, word);
    }
}

void ParseBackgroundColor(Attribute& style, WStringView value) {
    if (Color color; KnownColor(value, color))
        style.SetBackgroundColor(color);
}

void ParseBackgroundPosition(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    // Exactly two words are needed, so "center" alone changes nothing here.
    if (words.size() != 2)
        return;
    const AxisPosition horizontal = ReadAxisPosition(words[0]);
    const AxisPosition vertical = ReadAxisPosition(words[1]);
    // Both axes are set or neither: if one word is unreadable, the other is dropped too and the
    // earlier position stays.
    if (horizontal.IsSet() && vertical.IsSet()) {
        style.SetBackgroundPositionHorizontal(horizontal);
        style.SetBackgroundPositionVertical(vertical);
    }
}

void ParseBackgroundPositionX(Attribute& style, WStringView value) {
    style.SetBackgroundPositionHorizontal(MakeMeasure(CssPositionKind::Left, ParseLength(value)));
}

void ParseBackgroundPositionY(Attribute& style, WStringView value) {
    style.SetBackgroundPositionVertical(MakeMeasure(CssPositionKind::Left, ParseLength(value)));
}

void ParseFont(Attribute& style, WStringView value) {
    const WString list = WithoutSpacesAtSlashes(NormalizeValueList(value));
    // Family words are gathered on either side of the size, since a name may consist of several.
    // In "bold 12pt Times New Roman" the first two words are stored at once, and the other three
    // are put together again as one name.
    WString wordsBeforeSize;
    WString wordsAfterSize;
    bool hasSize = false;
    for (WStringView word : QuotedWords(list)) {
        const CssPropertyId id = ClassifyFontToken(word);
        // Once the family has begun, the last word of "Wingdings 2" or "Franklin Gothic Medium" is no size.
        if (id == CssPropertyId::FontFamily || (id == CssPropertyId::FontSize && !wordsAfterSize.empty())) {
            (hasSize ? wordsAfterSize : wordsBeforeSize).append(word).push_back(u' ');
        } else {
            // Until a family word has followed a size, a further size is still parsed, after the
            // earlier one.
            ParseValue(style, id, word);
            hasSize = hasSize || id == CssPropertyId::FontSize;
        }
    }
    // A family after the size wins, and words before it count only when none follows. "Arial 12pt"
    // therefore still yields Arial, while "Arial 12pt Verdana" yields Verdana.
    if (WString family; FirstFamily(wordsAfterSize.empty() ? wordsBeforeSize : wordsAfterSize, family))
        style.SetFontFamily(family);
}

void ParseFontEmphasize(Attribute& style, WStringView value) {
    const WString list = NormalizeValueList(value);
    // Each word is tried by itself, so an unknown one does not keep the later ones from being
    // read.
    for (WStringView word : QuotedWords(list))
        ParseFontEmphasizeStyle(style, word);
}

void ParseFontEmphasizeStyle(Attribute& style, WStringView value) {
    if (FontEmphasis emphasis; KnownKeyword(value, emphasis))
        style.SetFontEmphasize(emphasis);
}

void ParseTextAutospace(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    for (WStringView word : words) {
        TextAutospace keyword;
        if (!KnownKeyword(word, keyword))
            continue;
        // None, or a keyword that is the only word, decides both flags. IdeographNumeric alone
        // sets the first flag and clears the second; together with IdeographOther each keyword
        // touches just its own flag, and both end up true. The count includes unknown words.
        const bool clearsTheRest = keyword == TextAutospace::None || words.size() == 1;
        if (keyword == TextAutospace::IdeographNumeric || clearsTheRest)
            style.SetTextAutospace(keyword == TextAutospace::IdeographNumeric);
        if (keyword == TextAutospace::IdeographOther || clearsTheRest)
            style.SetTextAutospaceOther(keyword == TextAutospace::IdeographOther);
    }
}

void ParseTextUnderline(Attribute& style, WStringView value) {
    for (WStringView word : PlainWords(value)) {
        // The line style is tried first, so a word that were both a style and a colour would count
        // as a style. Style and colour may come in either order.
        if (UnderlineStyle line; KnownKeyword(word, line))
            style.SetTextUnderlineStyle(line);
        else if (Color color; KnownColor(word, color))
            style.SetTextUnderlineColor(color);
    }
}

void ParseLanguage(Attribute& style, WStringView value) {
    if (Language language; KnownKeyword(value, language))
        style.SetMsoAnsiLanguage(language);
}

void ParseNumberFormat(Attribute& style, WStringView value) {
    // The format is stored whole, without being split or checked.
    style.SetMsoNumberFormat(value);
}

void ParseClip(Attribute& style, WStringView value) {
    if (!value.starts_with(u"rect"))
        return;
    const std::vector<WStringView> edges = QuotedWords(ExtractBetween(value, u"(", u")"));
    constexpr BoxSetters<Length> kEdges = {&Attribute::SetClipTop, &Attribute::SetClipRight, &Attribute::SetClipBottom,
                                           &Attribute::SetClipLeft};
    // A clip needs all four edges, in the order top, right, bottom, left. With any other number
    // none of them is set.
    if (edges.size() == kEdges.size())
        SetBoxSides(style, edges, ReadClipEdge, kEdges);
}

void ParseCursor(Attribute& style, WStringView value) {
    style.SetCursor(CssVocabulary::Find<Cursor>(value));
    style.SetCursorUrl(value);
}

void ParseHorizAlign(Attribute& style, WStringView value) {
    if (TextAlign alignment; KnownKeyword(value, alignment))
        style.SetTextAlign(alignment);
}

void ParseVertAlign(Attribute& style, WStringView value) {
    // Find gives Unset for an unknown word, and that goes to the setter as well, whereas
    // ParseHorizAlign skips the call.
    style.SetVerticalAlign(CssVocabulary::Find<VerticalAlign>(value));
}

void ParseLayoutGrid(Attribute& style, WStringView value) {
    constexpr std::array kPitches = {&Attribute::SetLayoutGridLine, &Attribute::SetLayoutGridChar};
    size_t pitchCount = 0;
    for (WStringView word : QuotedWords(value)) {
        // The first length is the line pitch and the second the character pitch, and the counter
        // moves only when one is used. In "15pt 10pt 5pt" the third length finds no setter left
        // and ends the parsing; what was set before it stays.
        if (const CssPropertyId id = ClassifyLayoutGridToken(word); id != CssPropertyId::Unknown)
            ParseValue(style, id, word);
        else if (pitchCount < kPitches.size() && ParseLength(word).IsValid())
            (style.*kPitches[pitchCount++])(ParseAutoOrLength(word));
        else
            return;
    }
}

void ParseListStyle(Attribute& style, WStringView value) {
    for (WStringView word : QuotedWords(value)) {
        const CssPropertyId id = ClassifyListStyleToken(word);
        if (id != CssPropertyId::ListStylePosition)
            ParseValue(style, id, word);
        else if (ListStylePosition position; KnownKeyword(word, position))
            style.SetListStylePosition(position);
    }
}

void ParseMargin(Attribute& style, WStringView value) {
    // The setters must stay in the order top, right, bottom, left, because nothing but their place
    // in the list tells which side they belong to.
    SetBoxSides<Length>(
        style, QuotedWords(value), BoxLength,
        {&Attribute::SetMarginTop, &Attribute::SetMarginRight, &Attribute::SetMarginBottom, &Attribute::SetMarginLeft});
}

void ParsePadding(Attribute& style, WStringView value) {
    // Unlike a margin, a padding has no kind for a keyword, only Length and Percentage, hence the
    // narrower reader.
    SetBoxSides<Padding>(style, PlainWords(value), LengthOrPercentage,
                         {&Attribute::SetPaddingTop, &Attribute::SetPaddingRight, &Attribute::SetPaddingBottom,
                          &Attribute::SetPaddingLeft});
}

void ParseSize(Attribute& style, WStringView value) {
    const std::vector<WStringView> words = PlainWords(value);
    // Width comes first, then height. A value of one word or of three sets neither.
    if (words.size() != 2)
        return;
    style.SetSizeWidth(ParseAutoOrLength(words[0]));
    style.SetSizeHeight(ParseAutoOrLength(words[1]));
}

void ParseTabStops(Attribute& style, WStringView value) {
    // An alignment or a leader holds for all the stops that follow it.
    TabStop stop;
    for (WStringView word : PlainWords(value)) {
        if (TabAlignment alignment; KnownKeyword(word, alignment)) {
            stop.alignment = alignment;
        } else if (TabLeader leader; KnownKeyword(word, leader)) {
            stop.leader = leader;
        } else if (stop.position = ParseLength(word); stop.position.IsValid()) {
            // Each valid position hands over one stop with the alignment and leader read so far.
            // With "right 2cm left 5cm" the first stop is right-aligned and the second
            // left-aligned; keywords after the last position have no effect.
            style.SetTabStops({&stop, 1});
        }
    }
}

}  // namespace cssengine
