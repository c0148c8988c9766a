/*
 * Feeds declaration text to the parser and reads the result through the typed getters. Parse makes
 * a fresh style from one text, so declarations act on each other only within that text, from left
 * to right. That is how the expectations tell the three fates of a bad value apart: the old value
 * stays, it is cleared, or it is replaced by a fallback. The first tests take single properties by
 * the kind of value they hold, and the Shorthand tests follow one declaration into the several
 * properties that it fills. Lengths, colors and borders are compared whole, so kind, unit and
 * number all have to agree.
 */
#include <limits>

#include "style_testing.h"

namespace cssengine {
namespace {

using testing::ElementsAre;

RefPtr<Attribute> Parse(WStringView declarations) {
    return CreateAttribute(declarations);
}

// What one getter answers after each of some declaration texts.
template <class Value>
void ExpectValues(Value (Attribute::*getter)() const, std::vector<std::pair<WStringView, Value>> cases) {
    // Each text gets a style of its own. To show what a second declaration does to a first, both
    // must stand in the same text.
    for (const auto& [declarations, expected] : cases) {
        const RefPtr<Attribute> style = Parse(declarations);
        EXPECT_EQ(((*style).*getter)(), expected) << WideToUtf8(declarations);
    }
}

TEST(Declaration, MarksAKnownPropertyWhateverItsValue) {
    EXPECT_EQ(Parse(u" COLOR /* c */ : red ")->GetColor(), kRed);
    // A known name marks the property even if its value is unreadable or blank, and the color then
    // stays empty.
    for (WStringView text : {u"color:bogus", u"color: "}) {
        EXPECT_TRUE(Parse(text)->IsSet(Id::Color));
        EXPECT_EQ(Parse(text)->GetColor(), Color{});
    }
    EXPECT_TRUE(Parse(u"mso-list:l0")->IsSet(Id::MsoList));
    // These leave no trace at all. An empty value differs from the single space above, and a
    // border with a second colon is refused as a whole.
    for (WStringView text : {u"color", u"color:", u":red", u"colour:red", u"border:1px solid red:x", u";;"})
        EXPECT_EQ(*Parse(text), *Parse(u"")) << WideToUtf8(text);
}

TEST(Declaration, KeepsTheWholeTextOfAValue) {
    // The name ends at the first colon, so later ones belong to the value. A semicolon within
    // quotes does not end the declaration, and the quotes are kept as part of the format.
    ExpectValues(&Attribute::GetMsoNumberFormat, {{u"mso-number-format:hh:mm", u"hh:mm"},
                                                  {u"mso-number-format:\"0;[Red]0\";color:red", u"\"0;[Red]0\""},
                                                  {u"vnd.ms-excel.numberformat:@", u"@"}});
    ExpectValues(&Attribute::GetBackgroundImage, {{u"background:red url(http://h/a.gif)", u"url(http://h/a.gif)"}});
}

TEST(Declaration, TreatsAnUnknownKeywordAsItsPropertyDoes) {
    // Both names write the same alignment but treat an unknown word differently: vertical-align
    // keeps the old value, and vert-align clears it.
    ExpectValues(&Attribute::GetVerticalAlign, {{u"valign:top;vertical-align:bogus", VerticalAlign::Top},
                                                {u"valign:top;vert-align:bogus", VerticalAlign::Unset}});
    ExpectValues(&Attribute::GetMsoElement, {{u"mso-element:footer;mso-element:x", MsoElement::Unset}});
    ExpectValues(&Attribute::GetMsoBidiFontStyle,
                 {{u"mso-bidi-font-style:italic;mso-bidi-font-style:x", FontStyle::Italic}});
    // An unknown word means Auto for the height source but Unset for the width source. Merging the
    // two readers would lose that difference.
    ExpectValues(&Attribute::GetMsoHeightSource, {{u"", SizeSource::Unset},
                                                  {u"mso-height-source:UserSet", SizeSource::UserSet},
                                                  {u"mso-height-source:x", SizeSource::Auto}});
    ExpectValues(&Attribute::GetMsoWidthSource, {{u"mso-width-source:x", SizeSource::Unset}});
    ExpectValues(&Attribute::GetTextAlign, {{u"horiz-align:right", TextAlign::Right}});
    ExpectValues(&Attribute::GetMsoAnsiLanguage, {{u"language:de", Language::De}});
    ExpectValues(&Attribute::GetMsoFootnoteNumbering, {{u"mso-footnote-numbering:3", NoteNumbering::Number}});
}

TEST(Declaration, ReadsFlags) {
    // Flags do not share one reader. Here yes may stand in quotes, and the next property takes it
    // in capitals but does not accept 1.
    ExpectValues(&Attribute::GetMsoSpacerun, {{u"mso-spacerun:'yes'", true}, {u"mso-spacerun:no", false}});
    ExpectValues(&Attribute::GetMsoTitlePage, {{u"mso-title-page:YES", true}, {u"mso-title-page:1", false}});
    // This one starts as true, and of these words only none switches it off.
    ExpectValues(&Attribute::GetMsoHyphenate,
                 {{u"", true}, {u"mso-hyphenate:none", false}, {u"mso-hyphenate:x", true}});
    // The match is case sensitive here, unlike YES above.
    ExpectValues(&Attribute::GetMsoOutlineParent,
                 {{u"mso-outline-parent:collapsed", true}, {u"mso-outline-parent:COLLAPSED", false}});
    // A later f does not take back an earlier T.
    ExpectValues(&Attribute::GetVTextKern, {{u"v-text-kern:T;v-text-kern:f", true}, {u"v-text-kern:tt", false}});
    ExpectValues(&Attribute::GetMsoFitShapeToText, {{u"mso-fit-shape-to-text:True", true}});
    // The words are searched one by one, so auto counts even after an unknown word.
    ExpectValues(&Attribute::GetMsoBackgroundSource, {{u"mso-background-source:none", BackgroundSource::Explicit},
                                                      {u"mso-background-source:x auto", BackgroundSource::Auto}});
}

TEST(Declaration, ReadsSetsOfKeywords) {
    using enum Protection;
    // Locked and unlocked replace each other, and so do hidden and visible, while the two pairs
    // add up over several declarations. From locked hidden, a later unlocked changes the first
    // half alone and leaves Unlocked with Hidden.
    ExpectValues(&Attribute::GetMsoProtection,
                 {{u"mso-protection:bogus", Unset},
                  {u"mso-protection:locked;mso-protection:hidden", Locked | Hidden},
                  {u"mso-protection:locked hidden;mso-protection:unlocked", Unlocked | Hidden},
                  {u"mso-protection:unlocked hidden;mso-protection:locked visible", Locked | Visible}});
    // Unknown words are skipped beside known ones. A later declaration starts afresh, so one
    // without a known word clears the set, in contrast to mso-ignore below, which collects flags
    // over declarations.
    ExpectValues(&Attribute::GetTextDecoration,
                 {{u"text-decoration:underline x blink", TextDecoration::Underline | TextDecoration::Blink},
                  {u"text-decoration:underline;text-decoration:x", TextDecoration::Unset}});
    ExpectValues(&Attribute::GetMsoIgnore,
                 {{u"mso-ignore:padding x;mso-ignore:colspan", MsoIgnore::Padding | MsoIgnore::ColSpan}});
    // The flags of the two words combine to 24, whereas none replaces what was set before.
    ExpectValues(&Attribute::GetMsoPagination,
                 {{u"mso-pagination:widow-orphan page-break-before", Pagination{24}},
                  {u"mso-pagination:widow-orphan;mso-pagination:none", Pagination::None}});
    // Both letters give Both in either order, joined or apart. An unknown letter gives None.
    ExpectValues(&Attribute::GetFlip, {{u"flip:X", Flip::X},
                                       {u"flip:yx", Flip::Both},
                                       {u"flip:x y", Flip::Both},
                                       {u"flip:y x", Flip::Both},
                                       {u"flip:z", Flip::None}});
}

TEST(Declaration, ReadsWholeNumbersAndSaturates) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The whole text has to be a number: 9x gives 0 and not 9. Values beyond int stop at its
    // largest value.
    ExpectValues(&Attribute::GetMsoRotate, {{u"mso-rotate:-90", -90},
                                            {u"mso-rotate:-1", -1},
                                            {u"mso-rotate:9x", 0},
                                            {u"mso-rotate:99999999999", kLargest}});
    // An unreadable height keeps the 300 given before, and -1 stands for a height that was not
    // given.
    ExpectValues(&Attribute::GetMsoHeightAlt, {{u"mso-height-alt:300;mso-height-alt:x", 300}, {u"", -1}});
    ExpectValues(&Attribute::GetMsoLineNumbersCountBy, {{u"mso-line-numbers-count-by:x", -1}});
    // Angles are kept in 16.16 fixed point, so 90 degrees become 90 * 65536 = 5898240. With the
    // suffix fd the number is already in that form and its fraction is cut off. A value too large
    // for int saturates, and nan gives 0.
    ExpectValues(&Attribute::GetRotation, {{u"rotation:90", 90 << 16},
                                           {u"rotation:-5898240.7fd", -(90 << 16)},
                                           {u"rotation:1e30", kLargest},
                                           {u"rotation:nan", 0}});
    // The kind tells a start of auto from a number; text that is neither leaves both parts at
    // their defaults.
    ExpectValues(&Attribute::GetMsoPageNumbersStart, {{u"mso-page-numbers-start:auto", {PageNumberStartKind::Auto, 0}},
                                                      {u"mso-page-numbers-start:5", {PageNumberStartKind::Number, 5}},
                                                      {u"mso-page-numbers-start:abc", {}}});
    ExpectValues(&Attribute::GetZIndex, {{u"z-index:-1", {CssLengthKind::Length, -1}}});
}

TEST(Declaration, ReadsEachFamilyOfLengths) {
    using Kind = CssLengthKind;
    // The end of abcpt looks like a unit, but there is no number before it, so the 3pt stay.
    ExpectValues(&Attribute::GetWidth, {{u"width:auto", {Kind::Auto}},
                                        {u"width:50%", {Kind::Percentage, Unit::Percent, 50}},
                                        {u"width:3pt;width:abcpt", Points(3)}});
    // Unreadable text clears this length, while the indent on the next line keeps its 3pt when it
    // meets auto, which it does not accept.
    ExpectValues(&Attribute::GetMsoCellspacing, {{u"mso-cellspacing:3pt;mso-cellspacing:abc", {}}});
    ExpectValues(&Attribute::GetTextIndent, {{u"text-indent:3pt;text-indent:auto", Points(3)}});
    // The percent sign shows in the unit here, but the kind stays Length.
    ExpectValues(&Attribute::GetLetterSpacing, {{u"letter-spacing:5%", {Kind::Length, Unit::Percent, 5}}});
    ExpectValues(&Attribute::GetMsoElementLeft, {{u"mso-element-left:3pt", {}}});
    // Of 9pt/11pt the part before the slash is the font size. The auto that follows is no size and
    // leaves it alone.
    ExpectValues(&Attribute::GetFontSize, {{u"font-size:x-large", {CssFontSizeKind::XLarge, Unit::Pt, 0}},
                                           {u"font-size:120%", {CssFontSizeKind::Percentage, Unit::Percent, 120}},
                                           {u"font-size:9pt/11pt;font-size:auto", Points<FontSize>(9)}});
    ExpectValues(&Attribute::GetMsoPageOrientation,
                 {{u"mso-page-orientation:landscape", {PageOrientationKind::Landscape}},
                  {u"mso-page-orientation:11pt", Points<PageOrientation>(11)}});
    // A count has no unit. For 3pt the number is still stored, but the kind stays Unset, so the
    // kind has to be read before the number.
    ExpectValues(&Attribute::GetMsoTabCount, {{u"mso-tab-count:dotted", {TabCountKind::Dotted, Unit::None, 0}},
                                              {u"mso-tab-count:3", {TabCountKind::Number, Unit::None, 3}},
                                              {u"mso-tab-count:3pt", {TabCountKind::Unset, Unit::None, 3}}});
    // The suffix f marks 16.16 fixed point: 98304 / 65536 = 1.5. The initial value of 1 has an
    // invalid unit, which tells it from a given one.
    ExpectValues(&Attribute::GetVTextSpacing,
                 {{u"", {Unit::Invalid, 1}}, {u"v-text-spacing:98304f", {Unit::None, 1.5F}}});
}

TEST(Shorthand, SpreadsUpToFourValuesOverABox) {
    // The numbers are in the order top, right, bottom, left. A missing left copies the right, a
    // missing bottom copies the top, and a missing right copies the top. An unreadable word keeps
    // its place and gives 0, so 1pt x sets top and bottom to 1. Five words are too many, and none
    // of them is used.
    const std::pair<WStringView, std::vector<float>> cases[] = {
        {u"1pt", {1, 1, 1, 1}},         {u"1pt 2pt", {1, 2, 1, 2}},
        {u"1pt 2pt 3pt", {1, 2, 3, 2}}, {u"1pt 2pt 3pt 4pt", {1, 2, 3, 4}},
        {u"1pt x", {1, 0, 1, 0}},       {u"1pt 2pt 3pt 4pt 5pt", {0, 0, 0, 0}},
    };
    for (const auto& [words, sides] : cases) {
        const WString value(words);
        SCOPED_TRACE(WideToUtf8(value));
        // The three properties must spread their values alike, so one text is given to all of
        // them.
        const RefPtr<Attribute> style = Parse(u"margin:" + value + u";padding:" + value + u";mso-padding-alt:" + value);
        EXPECT_EQ(sides, (std::vector{style->GetMarginTop().number, style->GetMarginRight().number,
                                      style->GetMarginBottom().number, style->GetMarginLeft().number}));
        EXPECT_EQ(sides, (std::vector{style->GetPaddingTop().number, style->GetPaddingRight().number,
                                      style->GetPaddingBottom().number, style->GetPaddingLeft().number}));
        EXPECT_EQ(sides, (std::vector{style->GetMsoPaddingTopAlt().number, style->GetMsoPaddingRightAlt().number,
                                      style->GetMsoPaddingBottomAlt().number, style->GetMsoPaddingLeftAlt().number}));
    }
    EXPECT_EQ(Parse(u"padding:50%")->GetPaddingLeftKind(), CssPaddingKind::Percentage);
    // The values in rect run in the same order, so the left edge is the fourth. A single value is
    // not spread as it is for a margin: after rect(1pt) there is no left edge.
    EXPECT_EQ(Parse(u"clip:rect(1pt 2pt 3pt 4pt)")->GetClipLeft(), Points(4));
    EXPECT_EQ(Parse(u"clip:RECT(1pt 2pt 3pt 4pt);clip:rect(1pt)")->GetClipLeft(), Length{});
}

TEST(Shorthand, ReadsBorders) {
    constexpr Border kRedLine{Points<BorderWidth>(0.5F), BorderStyle::Solid, kRed};
    const std::pair<WString, BorderSide> sides[] = {
        {u"border", BorderSide::All},
        {u"border", BorderSide::Bottom},
        {u"border-left", BorderSide::Left},
        {u"border-top", BorderSide::Top},
        {u"border-right", BorderSide::Right},
        {u"border-bottom", BorderSide::Bottom},
        {u"mso-diagonal-up", BorderSide::DiagonalUp},
        {u"mso-diagonal-down", BorderSide::DiagonalDown},
        {u"mso-border-insideh", BorderSide::InsideHorizontal},
        {u"mso-border-insidev", BorderSide::InsideVertical},
    };
    // The color comes first, has blanks inside its parentheses and is followed by a line break.
    // Blanks within parentheses must not split the value, and the order of width, style and color
    // must not matter.
    for (const auto& [name, side] : sides)
        EXPECT_EQ(Parse(name + u":rgb(255, 0, 0)\n.5pt solid")->GetBorder(side), kRedLine) << WideToUtf8(name);

    // A style alone is not enough for border, which leaves the side empty. The property of a
    // single side accepts it and leaves the other parts unset.
    EXPECT_EQ(Parse(u"border:solid")->GetBorder(BorderSide::Left), Border{});
    EXPECT_EQ(Parse(u"border-left:solid")->GetBorder(BorderSide::Left), Border{.style = BorderStyle::Solid});
    EXPECT_EQ(Parse(u"border-top:thin")->GetBorder(BorderSide::Top), Border{.width = {CssBorderWidthKind::Thin}});

    const RefPtr<Attribute> alternative = Parse(u"mso-border-alt:solid red .5pt");
    EXPECT_EQ(alternative->GetAltBorder(BorderSide::Right), kRedLine);
    // The line between paragraphs takes the style and the color from the alternative border but
    // not the width.
    EXPECT_EQ(alternative->GetAltBorder(BorderSide::Between), (Border{{}, BorderStyle::Solid, kRed}));
    // Alternative borders are stored apart from the normal ones, which must stay untouched.
    EXPECT_EQ(alternative->GetBorder(BorderSide::Right), Border{});
    EXPECT_EQ(Parse(u"mso-border-color-alt:red;mso-border-width-alt:.5pt")->GetAltBorder(BorderSide::Top),
              (Border{.width = kRedLine.width, .color = kRed}));
    EXPECT_EQ(Parse(u"mso-border-source:auto")->GetMsoBorderBottomSource(), u"auto");
}

TEST(Shorthand, MakesAGridOfATablesBorderAttribute) {
    // A border of 1 without a unit is one pixel: 72 / 96 = 0.75 points.
    constexpr BorderWidth kWidth = Points<BorderWidth>(0.75F);
    EXPECT_EQ(Parse(u"border:1")->GetBorderTopColorKind(), CssColorKind::Auto);
    // The color is given before the border here and must survive it. It reaches the outer edge,
    // while the inner lines take the window text color.
    const RefPtr<Attribute> style = Parse(u"bordercolor:red;border:1");
    EXPECT_EQ(style->GetBorder(BorderSide::Top), (Border{kWidth, BorderStyle::Outset, kRed}));
    EXPECT_EQ(style->GetBorder(BorderSide::InsideVertical), (Border{kWidth, BorderStyle::Outset, kWindowText}));
}

TEST(Shorthand, ReadsFonts) {
    const RefPtr<Attribute> style = Parse(u"font:italic small-caps bold 12pt/14pt Arial");
    EXPECT_EQ(style->GetFontStyle(), FontStyle::Italic);
    EXPECT_EQ(style->GetFontVariant(), FontVariant::SmallCaps);
    EXPECT_EQ(style->GetFontWeight(), FontWeight::Bold);
    // The size is the length before the slash, with or without blanks around it; the one after it
    // is the line height. In Wingdings 2 the digit belongs to the name and must not replace the
    // 12pt.
    ExpectValues(&Attribute::GetFontSize, {{u"font:12pt/14pt Arial", Points<FontSize>(12)},
                                           {u"font:Arial 12pt", Points<FontSize>(12)},
                                           {u"font:12pt / 20pt Arial", Points<FontSize>(12)},
                                           {u"font:12pt Wingdings 2", Points<FontSize>(12)}});
    // Of several families the first is taken, and unquoted words are joined by a blank. Within
    // quotes a comma does not end the name, but the blank after it is lost, so 'A, B' becomes A,B.
    // Apostrophes and backslashes inside a name are dropped. A font without a family leaves an
    // earlier face as it was.
    ExpectValues(&Attribute::GetFontFamily, {{u"font:12pt Times New Roman", u"Times New Roman"},
                                             {u"font:12pt Arial, Times New Roman", u"Arial"},
                                             {u"font:12pt 'A, B', serif", u"A,B"},
                                             {u"font:12pt Wingdings 2", u"Wingdings 2"},
                                             {u"font:condensed 12pt / 14pt Arial", u"Arial"},
                                             {u"font:Arial 12pt", u"Arial"},
                                             {u"face:Arial;font:12pt", u"Arial"},
                                             {u"font-family:\"Bob's\\. Font\", monospace;color:red", u"Bobs. Font"}});
}

TEST(Shorthand, ReadsBackgrounds) {
    const RefPtr<Attribute> style = Parse(u"background:red url(a.gif) no-repeat fixed left top");
    EXPECT_EQ(style->GetBackgroundColor(), kRed);
    EXPECT_EQ(style->GetBackgroundImage(), u"url(a.gif)");
    EXPECT_EQ(style->GetBackgroundRepeat(), BackgroundRepeat::NoRepeat);
    EXPECT_EQ(style->GetBackgroundAttachment(), BackgroundAttachment::Fixed);
    EXPECT_EQ(style->GetBackgroundPositionVertical(), AxisPosition{CssPositionKind::Top});

    // Burlywood is #DEB887, and with red in the low byte that is stored as 0x87B8DE.
    ExpectValues(&Attribute::GetBackgroundColor,
                 {{u"background:burlywood", {CssColorKind::Rgb, 0x87B8DE}}, {u"mso-background:red", kRed}});
    // One position on its own gives nothing for this axis; it counts once a second declaration
    // brings the other. Percentages lose their fraction, so 50.9 becomes 50. An unknown second
    // word makes the whole pair fail, and background-position-y must not touch the horizontal
    // value.
    ExpectValues(&Attribute::GetBackgroundPositionHorizontal,
                 {{u"background:left", {}},
                  {u"background:left;background:top", {CssPositionKind::Left}},
                  {u"background-position:50.9% 10px", {CssPositionKind::Percentage, Unit::Percent, 50}},
                  {u"background-position:left x", {}},
                  {u"background-position-x:3pt", {CssPositionKind::Left, Unit::Pt, 3}},
                  {u"background-position-y:3pt", {}}});
}

TEST(Shorthand, ReadsTheOtherLists) {
    // Most of these lists tell their words apart by form and not by place, so the text mixes in
    // unusual orders and extra words.
    const RefPtr<Attribute> style = Parse(
        u"tab-stops:center 3in right dotted 6in;mso-pattern:auto gray-50;mso-columns:2 odd 9pt;mso-paper-source:4 7;"
        u"size:8pt 11pt;layout-grid:both 1pt strict 2pt 3pt none;list-style:square inside;text-underline:red double;"
        u"text-autospace:ideograph-numeric;font-emphasize:before dot;cursor:wait");
    EXPECT_EQ(style->GetCursor(), Cursor::Wait);
    const std::vector<TabStop> stops(style->GetTabStops().begin(), style->GetTabStops().end());
    // The words before a length describe that stop alone. The leader dotted must not reach back to
    // the first stop.
    EXPECT_THAT(stops, ElementsAre(TabStop{TabAlignment::Center, TabLeader::Unset, {Unit::In, 3}},
                                   TabStop{TabAlignment::Right, TabLeader::Dotted, {Unit::In, 6}}));
    EXPECT_EQ(style->GetMsoPatternColorKind(), CssColorKind::Auto);
    EXPECT_EQ(style->GetMsoPatternStyle(), PatternStyle::Gray50);
    EXPECT_EQ(style->GetMsoColumns(), 2);
    EXPECT_FALSE(style->GetMsoColumnsEven());
    EXPECT_EQ(style->GetMsoColumnsSpacing(), Points(9));
    // The second number is the source for the pages after the first.
    EXPECT_EQ(style->GetMsoPaperSourceOtherPages(), 7);
    EXPECT_EQ(style->GetSizeHeight(), Points(11));
    EXPECT_EQ(style->GetLayoutGridMode(), LayoutGridMode::Both);
    // The first two lengths become the line and the character pitch, even with a word between
    // them. The third one must not overwrite either.
    EXPECT_EQ(style->GetLayoutGridLine(), Points(1));
    EXPECT_EQ(style->GetLayoutGridChar(), Points(2));
    EXPECT_EQ(style->GetListStyleType(), ListStyleType::Square);
    EXPECT_EQ(style->GetListStylePosition(), ListStylePosition::Inside);
    EXPECT_EQ(style->GetTextUnderlineStyle(), UnderlineStyle::Double);
    EXPECT_EQ(style->GetTextUnderlineColor(), kRed);
    EXPECT_TRUE(style->GetTextAutospace());
    // Naming numbers switches on one of the two flags and must leave the other off.
    EXPECT_FALSE(style->GetTextAutospaceOther());
    // The word before gives a position, so the style has to come from dot.
    EXPECT_EQ(style->GetFontEmphasize(), FontEmphasis::Dot);
}

}  // namespace
}  // namespace cssengine
