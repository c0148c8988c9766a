/*
 * Checks the trees that the DOM builder makes. Some tests call the builder directly, as a parser
 * would, beginning with StartDocument; the others have ReadDocument read a small page. Results are
 * mostly compared as outlines, where children stand in parentheses after their element, text in
 * quotes and a comment that stayed in the tree as #. Several pages hold conditional comments,
 * whose content is read as markup and put where the comment stood.
 */
#include "import/dom/reader/dom_builder.h"

#include <gtest/gtest.h>

#include "import/dom/html_elements.h"
#include "parser/html/node.h"
#include "support/documents.h"

namespace {

// What becomes of a comment between two words of a paragraph.
std::string Replacing(const std::string& comment) {
    // The document is a temporary that lives until the end of this statement, so the outline is
    // taken before its nodes go.
    return Outline(ElementIn(*ReadDocument("<p>a<!--" + comment + "-->b"), Html::P));
}

std::string Repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

// Counts the levels below a node: a leaf gives 0, and html(p('a')) gives 2 for html. It calls
// itself once per level, so it goes as deep as the tree does.
int DepthOf(const RFNode& node) {
    int deepest = 0;
    for (const RFNode& child : node.Children())
        deepest = std::max(deepest, 1 + DepthOf(child));
    return deepest;
}

TEST(DomBuilder, AnEndClosesItsOwnElementOrElseTheInnermost) {
    SaxParseSession session;
    KHtmlDomBuilder builder;
    builder.StartDocument(session);
    // No element is open yet, so neither this text nor the end after it leaves a trace in the
    // outline.
    builder.Characters(u"dropped");
    builder.EndElement(Html::P);
    for (const RFNodeID id : {Html::Html, Html::A, Html::B, Html::I})
        builder.StartElement(id);
    // Takes a off the open elements while b and i inside it stay open, so '1' still lands in i.
    builder.EndElement(Html::A);
    builder.Characters(u"1");
    // This end does not close html but the innermost element, i, so '2' lands in b. The end of u,
    // which was never opened, closes b in the same way, and as a is already closed, '3' lands in
    // html.
    builder.EndElement(Html::Html);
    builder.Characters(u"2");
    builder.EndElement(Html::U);
    builder.Characters(u"3");
    EXPECT_EQ(Outline(*builder.GetDocument()), "html(a(b(i('1') '2')) '3')");
}

// Cells whose attributes equal an earlier cell's share its list, and each still takes its spans from them; a cell
// whose list differs in one value keeps a list of its own.
TEST(DomBuilder, CellsWithEqualAttributesShareOneList) {
    const RefPtr<RFDocument> document = ReadDocument(
        "<html lang=fr><table><tr><td colspan=2 class=x>a<td colspan=2 class=x>b<td colspan=3 class=x>c"
        "</table>");
    const auto cell = [&](size_t n) -> HtmlTD& { return static_cast<HtmlTD&>(ElementIn(*document, Html::Td, n)); };
    // Comparing addresses shows that one list serves both cells, which equal contents alone would
    // not.
    EXPECT_EQ(cell(1).Attributes().data(), cell(0).Attributes().data());
    EXPECT_NE(cell(2).Attributes().data(), cell(0).Attributes().data());
    EXPECT_EQ(std::vector({cell(0).colSpan, cell(1).colSpan, cell(2).colSpan}), std::vector({2, 2, 3}));
    EXPECT_EQ(document->language, Language::French);
}

// Attributes sent one by one and then all at once reach the element in the order sent, and a name that no table holds
// still gives an element a list, though it is not kept.
TEST(DomBuilder, AttributesSentSinglyAndTogetherKeepTheirOrder) {
    SaxParseSession session;
    KHtmlDomBuilder builder;
    builder.StartDocument(session);
    builder.StartElement(Html::Td);
    builder.Attribute(u"class", u"x");
    const KnownAttributeText rest[] = {{Attr::Align, u"align", u"right"}, {Attr::None, u"y:z", u"1"}};
    builder.KnownAttributes(rest);
    builder.StartElement(Html::B);
    const KnownAttributeText unknown[] = {{Attr::None, u"y:z", u"1"}};
    builder.KnownAttributes(unknown);
    builder.Characters(u"t");

    const HtmlNode& cell = ElementIn(*builder.GetDocument(), Html::Td);
    // Class and align make up the two; y:z came without an id and is left out.
    ASSERT_EQ(cell.Attributes().size(), 2U);
    EXPECT_EQ(cell.Attributes()[0].id, Attr::Class);
    EXPECT_EQ(cell.Attributes()[1].value, u"right");
    const HtmlNode& bold = ElementIn(*builder.GetDocument(), Html::B);
    EXPECT_TRUE(bold.HasAttributeList());
    EXPECT_TRUE(bold.Attributes().empty());
}

TEST(DomBuilder, ConditionalCommentsGiveWayToTheirContent) {
    // gte mso 9 and gte vml 1 hold, while mso 10, vml 2 and a number too long for an integer do
    // not, and then the comment vanishes with its content. Without a closing endif, or with IF in
    // capitals, it is an ordinary comment and stays as #.
    const std::pair<const char*, const char*> cases[] = {
        {" [if gte mso 9]> <xml><x:Name>n</x:Name></xml><![endif]", "'a' xml(name('n')) 'b'"},
        {"[if gte mso 9]><b>x</b><![endif]", "'a' b('x') 'b'"},
        {"[if mso]><x:Name/><![endif]", "'a' name 'b'"},
        {"[if gte vml 1]><v:rect><![if x]><v:fill/><![endif]></v:rect><![endif]", "'a' rect(fill) 'b'"},
        {"[if gte mso 10]><xml/><![endif]", "'a' 'b'"},
        {"[if gte mso 99999999999999999999]><xml/><![endif]", "'a' 'b'"},
        {"[if gte vml 2]><v:rect/><![endif]", "'a' 'b'"},
        {"[if gte mso 9]><xml/>", "'a' # 'b'"},
        {"[IF gte mso 9]><xml/><![endif]", "'a' # 'b'"},
        {"[if mso]><style>p{color:red} b{}</style><![endif]", "'a' style(rule rule) 'b'"},
    };
    for (const auto& [comment, expected] : cases) {
        std::string outline = Replacing(comment);
        // The parser gives every page a title.
        if (const size_t title = outline.find("title "); title != std::string::npos)
            outline.erase(title, 6);
        EXPECT_EQ(outline, expected) << comment;
    }
}

TEST(DomBuilder, ABrokenIslandStaysWithinItself) {
    EXPECT_EQ(Replacing("[if mso]><xml><x:Name><![endif]"), "'a' xml(name) 'b'");
    // The ends of p, body and html inside the island do not reach the page's own elements, so 'b'
    // still follows in the same paragraph.
    EXPECT_EQ(Replacing("[if mso]><xml></p></x:Nope></body></html><![endif]"), "'a' xml 'b'");
}

TEST(DomBuilder, IslandsAreStyledByThePagesEngine) {
    const RefPtr<RFDocument> document = ReadDocument(
        "<style>.x{color:red}</style><p>a<!--[if gte mso 9]><b>x</b><![endif]-->"
        "<!--[if gte vml 1]><v:rect class='x'/><v:oval fillcolor='red'/><![endif]-->");
    // The class finds the page's rule, whereas fillcolor alone makes no style, so the oval has
    // none at all.
    EXPECT_EQ(ElementIn(*document, Vml::Rect).GetStyle()->GetColor().value, 0x0000FFu);
    EXPECT_EQ(ElementIn(*document, Vml::Oval).GetStyle(), nullptr);
}

TEST(DomBuilder, IslandsAndCommentsNestNoDeeperThanPages) {
    const RefPtr<RFDocument> document =
        ReadDocument("<p>a<!--[if mso]>" + Repeated("<x:Name>", 5000) + "<![endif]--><i>b</i>");
    EXPECT_LE(DepthOf(*document), kMaxTreeDepth + 2);
    EXPECT_EQ(ElementIn(*document, Html::I).Parent()->Id(), Html::P);

    // HTML comments do not nest, so the page sees a single comment that ends at the only -->, with
    // 4999 further openings in its content.
    const std::string nested = Repeated("<!--[if gte mso 9]><b>", 5000) + Repeated("<![endif]", 5000) + "-->";
    EXPECT_LT(DepthOf(*ReadDocument("<p>a" + nested)), 20);
}

}  // namespace
