/*
 * Parses small pages, runs the style templates over them and checks what they leave in the
 * document: a style collection on each html element asked for, and rule children made from the
 * attributes of cells. Nearly every test calls WithStyles first and then reads the result through
 * StylesOf or the element tree. The last one fills a collection by hand.
 */
#include "import/actions/styles/style_templates.h"

#include <gtest/gtest.h>

#include "support/documents.h"

namespace {

RefPtr<RFDocument> WithStyles(std::string_view page) {
    RefPtr<RFDocument> document = ReadDocument(page);
    StyleCollection* slot = nullptr;
    TsfmConfig config;
    // The templates have to be in config before the run. The tests read the collections from the
    // document, so slot ends with this function.
    BuildFmtArrTemplates(config, slot);
    RunTemplates(*document, config);
    return document;
}

const StyleCollection& StylesOf(RFDocument& document, size_t page = 0) {
    // The page number picks among the html elements, a nested one included. The document owns the
    // collection, so callers must keep it alive.
    return *NodeCast<HtmlDocument>(&ElementIn(document, Html::Html, page))->GetStyleCollection();
}

TEST(StyleTemplates, CollectEachSelectorOnceInTheOrderOfThePage) {
    // The second .a adds no entry, so @page and .b follow directly after the first. Selectors are
    // found in any letter case.
    const RefPtr<RFDocument> document =
        WithStyles("<style>.a{color:red} @page{margin:1in}</style><style>.a{color:blue} .b{color:blue}</style><p>x");
    const StyleCollection& styles = StylesOf(*document);
    const int32_t first = styles.FindIndexByName(u".A");
    ASSERT_NE(first, StyleCollection::kNotFound);
    EXPECT_EQ(styles.GetByIndex(first)->style->GetColor().value, 0x0000FFu);
    EXPECT_EQ(styles.FindIndexByName(u"@page"), first + 1);
    EXPECT_EQ(styles.FindIndexByName(u".b"), first + 2);
    EXPECT_EQ(styles.GetByIndex(first + 3), nullptr);
    // The lookup fails with kNotFound, and GetByIndex answers that with null, just as it does an
    // index past the end.
    EXPECT_EQ(styles.GetByIndex(styles.FindIndexByName(u".c")), nullptr);
}

TEST(StyleTemplates, MergeTheTextsOfRulesInIslands) {
    const RefPtr<RFDocument> document = WithStyles(
        "<p>x<!--[if mso]><style>.a{color:red;face:A;font-family:B} .a{color:blue} .A{dir:rtl}</style><![endif]-->");
    const StyleCollection& styles = StylesOf(*document);
    ASSERT_EQ(styles.Count(), 2u);
    // All three rules share one entry, as .A equals .a. The later colour replaces red, B survives
    // because no later rule sets a font family, and neither face nor dir leaves a value here.
    const StyleProperties& merged = styles.GetByIndex(styles.FindIndexByName(u".A"))->properties;
    EXPECT_EQ(merged.Get(StyleSlot::Color), u"blue");
    EXPECT_EQ(merged.Get(StyleSlot::FontFamily), u"B");
    EXPECT_EQ(merged.Get(StyleSlot::Dir), u"");
}

TEST(StyleTemplates, GiveANestedPageItsOwnCollection) {
    // The nested page closes before the outer style begins, so each selector must land with its
    // own html element.
    const RefPtr<RFDocument> document = WithStyles(
        "<html><head><!--[if "
        "mso]><html><style>.inner{color:red}</style></html><![endif]--><style>.outer{color:red}</style>");
    EXPECT_NE(StylesOf(*document).FindIndexByName(u".outer"), StyleCollection::kNotFound);
    EXPECT_EQ(StylesOf(*document).FindIndexByName(u".inner"), StyleCollection::kNotFound);
    EXPECT_EQ(StylesOf(*document, 1).Count(), 1u);
}

TEST(StyleTemplates, CopyAttributesIntoARuleChild) {
    const RefPtr<RFDocument> document =
        WithStyles("<div align=left><table><tr><td class=x bgcolor=red>a<td nowrap>b<td>c</table></div>");
    // The align on the div makes no rule, and neither does a cell without attributes.
    EXPECT_EQ(Outline(ElementIn(*document, Html::Body)), "div(table(tr(td('a' rule) td('b' rule) td('c'))))");
    const HtmlNode& rule = ElementIn(*document, RFNodeID::StyleRule);
    // Of the first cell's class and bgcolor, just the bgcolor is copied, and it reads back as the
    // background.
    EXPECT_EQ(rule.Attributes().size(), 1u);
    EXPECT_EQ(StyleProperties(rule).Get(StyleSlot::Background), u"red");
}

TEST(StyleCollection, NamesARuleThatHasNoSelector) {
    StyleCollection styles;
    // A node that is no style rule is refused. Two rules without selectors are not merged as
    // equals: each gets its own index and a made-up key.
    EXPECT_EQ(styles.Register(*MakeRef<HtmlNode>(Html::P)), StyleCollection::kNotFound);
    EXPECT_EQ(styles.Register(*MakeRef<HtmlNode>(RFNodeID::StyleRule)), 0);
    EXPECT_EQ(styles.Register(*MakeRef<HtmlNode>(RFNodeID::StyleRule)), 1);
    EXPECT_TRUE(styles.GetByIndex(1)->key.starts_with(u"@OV_Style?{"));
}

}  // namespace
