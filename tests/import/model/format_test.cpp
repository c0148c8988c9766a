/*
 * Turns style declarations into cell format values and compares the results with written-out
 * expectations. OfCss goes through the CSS engine and OfTexts sets property texts directly; both
 * return an SsXfValues that holds its font just as an index. FontOf resolves that index in the
 * fonts of book_, the book that the conversions of one test share and that each test gets afresh.
 * Where the two kinds of source are meant to agree, one test feeds both and expects equal results.
 */
#include <gtest/gtest.h>

#include "import/model/computed_style_format.h"
#include "import/model/property_text_format.h"

namespace {

using ov::BorderSide;
using ov::FillPattern;
using ov::HAlign;
using ov::LineStyle;
using ov::Underline;

// Palette indexes, not RGB values. The tests expect the names red and yellow, and the text #f00,
// to come out as these.
constexpr SsColorIndex kRed = 10;
constexpr SsColorIndex kYellow = 13;

class Format : public testing::Test {
protected:
    // The declarations stand alone, as in a style attribute, with no element or style sheet around
    // them. The conversion is given book_ because the font of the result goes into that book and
    // the format keeps its index.
    SsXfValues OfCss(std::string_view declarations, FormatUse use = FormatUse::Cell) {
        return XfFromComputedStyle(*cssengine::CreateAttribute(Utf8ToWide(declarations)), *book_, use);
    }

    // No CSS parser is involved here, so each slot holds its text exactly as given, in whatever
    // case and spacing, and the conversion has to interpret it.
    SsXfValues OfTexts(std::initializer_list<std::pair<StyleSlot, WsString>> texts) {
        StyleProperties properties;
        for (const auto& [slot, text] : texts)
            properties.Set(slot, text);
        return XfFromStyleProperties(properties, *book_);
    }

    // The result of Find is dereferenced unchecked, so the format must come from this fixture's
    // book and have a font. The reference points into the pool of the book, so it may outlive the
    // temporary format that it was looked up for.
    const SsFont& FontOf(const SsXfValues& format) const { return *book_->fonts->Find(format.fontIndex); }

    const RefPtr<SsBook> book_ = MakeRef<SsBook>();
};

TEST_F(Format, FontSizes) {
    // Heights are in twips, 20 to the point. 16px is 12pt, hence 240, and 150% of 12pt is 18pt,
    // hence 360. Metric sizes come out in whole points: 1cm is 28.35pt and gives 28 * 20 = 560.
    // The range is 1pt to 409pt, so 500pt gives 8180, and 0.1pt and the negative sizes give 20.
    const std::pair<std::string, int> cases[] = {{"x-small", 200}, {"10.5pt", 210}, {"16px", 240}, {"150%", 360},
                                                 {"2em", 240},     {"500pt", 8180}, {"0.1pt", 20}, {"1cm", 560},
                                                 {"5mm", 280},     {"2pc", 480},    {"-3pt", 20},  {"-50%", 20}};
    for (const auto& [size, twips] : cases)
        EXPECT_EQ(FontOf(OfCss("font-size:" + size)).height, twips) << size;
}

TEST_F(Format, FontOfAStyle) {
    const SsFont& font = FontOf(
        OfCss(R"(font-family:"\5B8B\4F53",serif;color:red;font-weight:800;font-style:italic;vertical-align:super)"));
    // The CSS escapes 5B8B and 4F53 are the two characters of this name. The first family of the
    // list is taken and the fallback after it is dropped.
    EXPECT_EQ(font.face, u"宋体");
    EXPECT_EQ(std::tuple(font.color, font.weight, font.italic, font.escapement),
              std::tuple(kRed, kSsBoldWeight, true, ov::Escapement::Superscript));
    // Numeric weights end up as either normal or bold: 800 above is bold, while 600 still counts
    // as normal.
    EXPECT_EQ(FontOf(OfCss("font-weight:600")).weight, kSsNormalWeight);
    EXPECT_EQ(FontOf(OfCss("color:windowtext")).color, ov::kAutomaticColor);
    // The mask tells which fields a style has set. An empty style must leave it at zero instead of
    // passing defaults off as choices.
    EXPECT_EQ(FontOf(OfCss("")).mask, 0u);
}

// Without a text-underline-style the decoration alone gives a single underline. Once the style is
// given it decides, so that none removes the underline which the decoration asks for.
TEST_F(Format, UnderlineStyleCountsOnlyWhenItIsSet) {
    EXPECT_EQ(FontOf(OfCss("text-decoration:underline")).underline, Underline::Single);
    EXPECT_EQ(FontOf(OfCss("text-decoration:underline;text-underline-style:double")).underline, Underline::Double);
    EXPECT_EQ(FontOf(OfCss("text-decoration:underline;text-underline-style:none")).underline, Underline::None);
    EXPECT_TRUE(FontOf(OfCss("text-decoration:underline line-through")).strikeOut);
}

TEST_F(Format, TextControlOfAStyleAndOfItsTexts) {
    const SsXfValues computed =
        OfCss("vertical-align:middle;mso-char-indent-count:2;mso-text-control:shrinktofit;direction:rtl");
    // The same four settings as above, given as texts. The direction arrives in the Dir slot here
    // and as the direction property there, yet both must yield the same reading order.
    const SsXfValues written = OfTexts({{StyleSlot::VerticalAlign, u"middle"},
                                        {StyleSlot::MsoCharIndentCount, u"2"},
                                        {StyleSlot::MsoTextControl, u"shrinktofit"},
                                        {StyleSlot::Dir, u"rtl"}});
    for (const SsXfValues& format : {computed, written}) {
        EXPECT_EQ(format.verticalAlignment, ov::VAlign::Center);
        EXPECT_EQ(format.indent, 2);
        EXPECT_TRUE(format.shrink);
        EXPECT_EQ(format.readingOrder, ov::ReadingOrder::RightToLeft);
    }
}

TEST_F(Format, AlignmentAndIndent) {
    // A left margin implies left alignment and becomes indent steps that depend on the font size:
    // 24pt gives 2 steps, but 3 with an 8pt font, as 24 / 8. An explicit center, or margins on
    // both sides, leaves no indent. A negative text-indent cancels the 4 steps of
    // mso-char-indent-count.
    const std::tuple<std::string_view, HAlign, int> cases[] = {
        {"text-align:justify;text-justify:distribute", HAlign::Distributed, 0},
        {"margin-left:24pt", HAlign::Left, 2},
        {"margin-left:24pt;font-size:8pt", HAlign::Left, 3},
        {"margin-left:24pt;text-align:center", HAlign::Center, 0},
        {"margin-left:24pt;margin-right:1pt", HAlign::General, 0},
        {"margin-right:10%", HAlign::Right, 2},
        {"text-indent:-24pt;mso-char-indent-count:4", HAlign::General, 0},
        {"mso-char-indent-count:4", HAlign::General, 4},
    };
    for (const auto& [css, alignment, indent] : cases) {
        EXPECT_EQ(OfCss(css).horizontalAlignment, alignment) << css;
        EXPECT_EQ(OfCss(css).indent, indent) << css;
    }
    // Angles below zero are stored above 90, so -90 becomes 90 + 90 = 180. In the next check the
    // vertical flow wins over the angle of 45.
    EXPECT_EQ(OfCss("mso-rotate:-90").rotation, 180);
    EXPECT_EQ(OfCss("mso-rotate:45;layout-flow:vertical").rotation, ov::kStackedRotation);
}

TEST_F(Format, AConditionHasNoAlignmentOrProtection) {
    constexpr std::string_view kCss = "text-align:right;mso-protection:locked hidden";
    // First shows that a cell does take these declarations, so that their absence below comes from
    // the use and not from text that failed to parse.
    EXPECT_TRUE(OfCss(kCss).locked && OfCss(kCss).hidden);
    EXPECT_FALSE(OfCss(kCss, FormatUse::Condition).Has(SsXfField::Locked));
    EXPECT_FALSE(OfCss(kCss, FormatUse::Condition).Has(SsXfField::HorizontalAlignment));
}

TEST_F(Format, BothKindsOfSourceGiveTheSameLines) {
    // Width and style together choose the line: solid goes from thin at .5pt over medium at 1pt to
    // thick at 1.5pt, and dashed turns into its medium form at 1pt. The parts may come in another
    // order, as in the dot-dash case.
    const std::pair<std::string, LineStyle> cases[] = {
        {".5pt solid red", LineStyle::Thin},         {"1.0pt solid red", LineStyle::Medium},
        {"1.5pt solid red", LineStyle::Thick},       {".5pt dashed red", LineStyle::Dashed},
        {"1pt dashed red", LineStyle::MediumDashed}, {"dot-dash red 2pt", LineStyle::MediumDashDot},
        {"2.0pt double red", LineStyle::Double},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(OfCss("border-top:" + text).Border(BorderSide::Top), (SsBorder{line, kRed})) << text;
        EXPECT_EQ(OfTexts({{StyleSlot::BorderTop, Utf8ToWide(text)}}).Border(BorderSide::Top), (SsBorder{line, kRed}))
            << text;
    }
    EXPECT_EQ(OfCss("border:thick solid").Border(BorderSide::Left).style, LineStyle::Thick);
    // A width of zero, or a word that is no line style, leaves the side unset, which differs from
    // a side set to no line.
    EXPECT_FALSE(OfCss("border-top:0 solid red").HasBorderStyle(BorderSide::Top));
    EXPECT_FALSE(OfCss("border-top:1pt apples red").HasBorderStyle(BorderSide::Top));
}

TEST_F(Format, BorderAttributeFramesTheCell) {
    // The attribute gives the four outer sides a thin line even though its value is 2, and leaves
    // the diagonals unset. A property for a single side overrides it, here on the left.
    const SsXfValues format =
        OfTexts({{StyleSlot::Border, u"2"}, {StyleSlot::BorderColor, u"#f00"}, {StyleSlot::BorderLeft, u"none"}});
    EXPECT_EQ(format.Border(BorderSide::Bottom), (SsBorder{LineStyle::Thin, kRed}));
    EXPECT_EQ(format.Border(BorderSide::Left).style, LineStyle::None);
    EXPECT_FALSE(format.HasBorderStyle(BorderSide::DiagonalUp));
    EXPECT_EQ(OfTexts({{StyleSlot::Border, u"0"}}).mask, 0u);
}

TEST_F(Format, Fills) {
    const auto fill = [](const SsXfValues& format) {
        return std::tuple(format.pattern, format.patternColor, format.backgroundColor);
    };
    // A plain fill keeps its colour in backgroundColor and leaves the pattern colour automatic.
    // Both fall back to this when the pattern is unknown or missing, and the red of the pattern is
    // then dropped.
    const auto solid = std::tuple(FillPattern::Solid, ov::kAutomaticColor, kYellow);
    const auto patterned = std::tuple(FillPattern::Gray50, kRed, kYellow);
    EXPECT_EQ(fill(OfCss("background:yellow")), solid);
    EXPECT_EQ(fill(OfCss("background:yellow;mso-pattern:red gray-15")), solid) << "a pattern that cells lack";
    EXPECT_EQ(fill(OfCss("background:yellow;mso-pattern:red gray-50")), patterned);
    EXPECT_EQ(OfCss("mso-pattern:auto none").pattern, FillPattern::Solid);
    EXPECT_EQ(fill(OfTexts({{StyleSlot::Background, u"yellow"}, {StyleSlot::MsoPattern, u"red"}})), solid);
    EXPECT_EQ(fill(OfTexts({{StyleSlot::Background, u"yellow"}, {StyleSlot::MsoPattern, u"red\tgray-50"}})), patterned);
}

TEST_F(Format, TextsLongerThanTheHostKeepsAreCut) {
    const std::string zeros(100'000, '0');
    const SsXfValues format = OfCss("mso-number-format:'" + zeros + "';font-family:f" + zeros);
    // Fixes the first 255 characters and an upper bound on the length rather than an exact length.
    EXPECT_TRUE(format.numberFormat.starts_with(WString(255, u'0')));
    EXPECT_LT(format.numberFormat.size(), 2000u);
    EXPECT_EQ(FontOf(format).face.size(), 31u);
}

TEST_F(Format, PropertyTexts) {
    SsXfValues parent;
    parent.SetStyleName(u"Comma");
    // The empty format takes index 0, so that the parent gets 1 and a match by name cannot be
    // confused with a default of zero. The lookup ignores case, as the text says comma and the
    // style is named Comma.
    book_->formats->FindOrAdd({});
    book_->formats->FindOrAdd(parent);

    const SsXfValues format = OfTexts({{StyleSlot::FontFamily, u"Verdana,Arial"},
                                       {StyleSlot::FontSize, u"9.5pt"},
                                       {StyleSlot::TextAlign, u"MIDDLE"},
                                       {StyleSlot::Dir, u"Rtl"},
                                       {StyleSlot::MsoProtection, u"unlocked hidden"},
                                       {StyleSlot::MsoStyleParent, u"comma"}});
    EXPECT_EQ(FontOf(format).face, u"Verdana");
    // A size given as text loses its half point, 9.5pt giving 9 * 20 = 180, whereas the computed
    // 10.5pt in FontSizes keeps it and gives 210.
    EXPECT_EQ(FontOf(format).height, 180);
    EXPECT_EQ(std::tuple(format.horizontalAlignment, format.readingOrder, format.locked, format.hidden),
              std::tuple(HAlign::Center, ov::ReadingOrder::RightToLeft, false, true));
    EXPECT_EQ(format.parentIndex, 1);
}

}  // namespace
