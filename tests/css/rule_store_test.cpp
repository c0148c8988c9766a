/*
 * Checks how the engine stores, merges and links rules once a sheet's text is parsed. Some tests
 * list the selectors that a sheet adds; the others open elements through StyleOf and read the
 * resulting style, which shows which rule won.
 */
#include "style_testing.h"
#include "win32/number_text.h"

namespace cssengine {
namespace {

using testing::ElementsAre;

std::vector<std::string> SelectorsAddedBy(WStringView sheet) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    // New rules are appended after the default ones, so this count is the index where the sheet's
    // own begin.
    const size_t defaultRuleCount = engine->GetRules().size();
    engine->ParseStyleSheet(sheet);
    std::vector<std::string> selectors;
    for (const RefPtr<Attribute>& rule : engine->GetRules(defaultRuleCount))
        selectors.push_back(WideToUtf8(rule->GetName()));
    return selectors;
}

TEST(RuleStore, StartsWithTheDefaultSheet) {
    WString names;
    for (const RefPtr<Attribute>& rule : CreateCSSParser()->GetRules())
        names.append(rule->GetName()).push_back(u' ');
    EXPECT_EQ(names,
              u"h1 h2 h3 h4 h5 h6 b strong var address i cite em u center ol ul dir menu dd s strike del sub sup th ");
    EXPECT_EQ(StyleOf(u"", {{u"h2"}})->GetFontSize(), (FontSize{CssFontSizeKind::Length, Unit::Em, 1.5F}));
}

TEST(RuleStore, StoresEachSelectorOnceInOneSpelling) {
    // Commas and semicolons both separate selectors here, and blanks around > are dropped. The
    // second div>p joins the stored one, so it is not listed again.
    EXPECT_THAT(SelectorsAddedBy(u"<!-- DIV > P{top:0} /* q{top:0} */ div \n\tp , .A;#b {top:0} div>p{left:0} -->"),
                ElementsAre("div>p", "div p", ".a", "#b"));
    // An empty block or an empty selector stores nothing, but a last rule that is never closed is
    // kept, unlike in KCssParser.
    EXPECT_THAT(SelectorsAddedBy(u"p{} no block } {top:0} , {top:0} q{ } last{top:0"), ElementsAre("q", "last"));
    EXPECT_THAT(SelectorsAddedBy(u"@charset 'x'; p{top:0}"), ElementsAre("@charset 'x'", "p"));
}

TEST(RuleStore, BracesInAStringEndNoRule) {
    const RefPtr<Attribute> style =
        StyleOf(u".b{font-family:\"x}y\";color:blue} .c{mso-number-format:\"\\\"{\"}", {{u"td", u"b c"}});
    // The font name loses its quotes, while the number format below keeps quotes and backslash as
    // written.
    EXPECT_EQ(style->GetFontFamily(), u"x}y");
    EXPECT_EQ(style->GetColor(), kBlue);
    EXPECT_EQ(style->GetMsoNumberFormat(), u"\"\\\"{\"");
    // An apostrophe that nothing closes is no string.
    EXPECT_EQ(StyleOf(u"p{font-family:it's} q{color:red}", {{u"q"}})->GetColor(), kRed);
}

TEST(RuleStore, MergesALaterRuleIntoItsOwnSelectorOnly) {
    // p and q share a block but not a rule: the later P recolours p, leaves its width at 1pt and
    // does not touch q.
    constexpr WStringView kSheet = u"p,q{color:red;width:1pt} P{color:blue}";
    EXPECT_EQ(StyleOf(kSheet, {{u"p"}})->GetColor(), kBlue);
    EXPECT_EQ(StyleOf(kSheet, {{u"p"}})->GetWidth(), Points(1));
    EXPECT_EQ(StyleOf(kSheet, {{u"q"}})->GetColor(), kRed);
}

TEST(RuleStore, LaysAStyleParentOverTheRuleThatNamesIt) {
    // The parent is laid on top: blue from one replaces the red of .x, top stays because no parent
    // sets it, and width arrives from two by way of one.
    const RefPtr<Attribute> style =
        StyleOf(u".x{mso-style-parent:one;color:red;top:1pt} one{mso-style-parent:two;color:blue} two{width:2pt}",
                {{u"td", u"x"}});
    EXPECT_EQ(style->GetColor(), kBlue);
    EXPECT_EQ(style->GetTop(), Points(1));
    EXPECT_EQ(style->GetWidth(), Points(2));

    // Spreadsheet pages name their parent without its dot, and rely on nothing happening.
    EXPECT_EQ(StyleOf(u".style0{color:blue} .x{mso-style-parent:style0;color:red}", {{u"td", u"x"}})->GetColor(), kRed);
}

TEST(RuleStore, SurvivesCyclesAndLongChainsOfParents) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    // The engine is kept between rounds, so a tab stop list that grew with each merge around the p
    // and q cycle would show up as a size above 1.
    for (int round = 0; round < 40; ++round) {
        engine->ParseStyleSheet(
            u"p{mso-style-parent:q;tab-stops:1pt} q{mso-style-parent:p;color:red} r{mso-style-parent:r}");
        ASSERT_EQ(StyleOf(*engine, {{u"p"}})->GetTabStops().size(), 1U);
    }
    EXPECT_EQ(StyleOf(*engine, {{u"p"}})->GetColor(), kRed);

    // r0 leads through 30000 links to r30000, which alone has a colour. Following the parents with
    // one nested call per link could exhaust the stack.
    constexpr int kLength = 30000;
    WString sheet = u"r" + IntegerToText(kLength) + u"{color:red}";
    for (int link = 0; link < kLength; ++link)
        sheet += u"r" + IntegerToText(link) + u"{mso-style-parent:r" + IntegerToText(link + 1) + u"}";
    EXPECT_EQ(StyleOf(sheet, {{u"r0"}})->GetColor(), kRed);
}

}  // namespace
}  // namespace cssengine
