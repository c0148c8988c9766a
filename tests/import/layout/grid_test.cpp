/*
 * Lays out small HTML pages and compares the cells they end up in with a short text such as "A1=a
 * B1:C2=b". Most tests are tables of markup and expected text that go through ExpectCells, with
 * helpers that wrap the markup in a table, a single cell or a conditional comment. Where text is
 * not enough, a test looks at the nodes of the grid's cells instead. The last tests check that
 * pages of absurd size fail in an orderly way, and that random markup loses no word and makes no
 * cells that overlap.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/check.h"
#include "import/dom/text_node.h"
#include "support/laid_out_page.h"

namespace {

// In the expected text a merged cell is written as a range, "|" is a line break that stays inside
// a cell, "_" is a position without a cell's content, and nothing after the equals sign is a cell
// or line without text.
struct Case {
    std::string page;
    std::string cells;
};

// EXPECT_EQ lets the remaining cases run after one fails, and the markup in the message tells
// which one it was.
void ExpectCells(std::initializer_list<Case> cases) {
    for (const Case& each : cases)
        EXPECT_EQ(LaidOutPage(each.page).Cells(), each.cells) << each.page;
}

// Closes the last row itself, so callers leave that row open. Cells and earlier rows may also stay
// open, since HTML lets their end tags be left out.
std::string Table(const std::string& rows) {
    return "<table>" + rows + "</tr></table>";
}

std::string Cell(const std::string& content) {
    return Table("<tr><td>" + content + "</td>");
}

// Markup that reaches the document as it is written, without the parser's repairs.
std::string Unrepaired(const std::string& markup) {
    // An HTML parser sees one single comment here and does not rearrange what is in it, so
    // misplaced tags stay where they are. The markup must not contain "-->", which would end the
    // comment early.
    return "<body><!--[if mso]>" + markup + "<![endif]--></body>";
}

std::string Repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

// A break in a paragraph stays in its cell, as in "b|c", and paragraphs within one table cell run
// together as "ab". Only blocks outside a cell, and tables, start new rows here.
TEST(Grid, BlocksStandOneBelowTheOther) {
    ExpectCells({
        {"a" + Table("<tr><td>b<td>c") + "d", "A1=a A2=b B2=c A3=d"},
        {"<h1>a</h1><p>b<br>c</p><div>d<b>e</b></div><pre>f</pre>", "A1=a A2=b|c A3=de A4=f"},
        {"a<b>b</b><center>c</center>", "A1=a A2=b A3=c"},
        {"<ul><li>a<li>b<ol><li>c</ol></ul>", "A1=a A2=b A3=c"},
        {Table("<caption>a</caption><tr><td>b<td>c"), "A1:B1=a A2=b B2=c"},
        {Cell("<p>a</p><p>b</p>"), "A1=ab"},
        {Cell("a" + Cell("b") + "c"), "A1=a A2=b A3=c"},
    });
}

TEST(Grid, CellsTakeTheFirstFreePosition) {
    // In the first case A2 is still covered by the cell above, so c goes to B2. A span that meets
    // a taken position is cut: c in the third case keeps only A2, yet d still comes after its
    // three columns. Spans of -1 and 0 count as 1, and 20000 columns end at XFD, the last of
    // 16384. An ignored span merges nothing but may still hold its positions.
    ExpectCells({
        {Table("<tr><td rowspan=2>a<td colspan=2>b<tr><td>c"), "A1:A2=a B1:C1=b B2=c"},
        {Table("<tr><td>a<td>b<td rowspan=2>c<tr><td>d"), "A1=a B1=b C1:C2=c A2=d B2=_"},
        {Table("<tr><td>a<td rowspan=2>b<tr><td colspan=3>c<td>d"), "A1=a B1:B2=b A2=c C2=_ D2=d"},
        {Table("<tr><td colspan=-1 rowspan=0>a<td colspan=20000>b"), "A1=a B1:XFD1=b"},
        {Table("<tr><td colspan=3 style='mso-ignore:colspan'>a<td>b"), "A1=a B1=_ C1=_ D1=b"},
        {Table("<tr><td rowspan=2 style='mso-ignore:rowspan'>a<tr>"), "A1=a A2=_"},
        {Table("<tr><td colspan=2 mso-ignore=colspan-rowspan>a<td>b"), "A1=a B1=_ C1=b"},
        {Table("<tr><td colspan=2 style='mso-ignore:colspan-rowspan'>a<td>b"), "A1=a B1=b"},
        {Table("<tr style='mso-xlrowspan:3'><td>a<tr><td>b"), "A3=a A4=b"},
    });
}

TEST(Grid, NestedGridsDivideTheRowAndColumnOfTheirCell) {
    const std::string wide = Table("<tr><td>1<td>2<td>3");
    const std::string tall = Table("<tr><td>1<tr><td>2");
    // An inner table of three columns widens the outer column to three, so a moves from B1 to D1
    // in the first case, and a cell over two outer columns covers A1:D1 in the third. A span that
    // is already wide enough absorbs them: four columns hold the inner three, and a follows at E1.
    ExpectCells({
        {Table("<tr><td>" + wide + "<td>a<tr><td>b<td>c"), "A1=1 B1=2 C1=3 D1=a A2=b D2=c"},
        {Table("<tr><td>a<td>" + tall + "<td>b<tr><td>c"), "A1:A2=a B1=1 C1:C2=b B2=2 A3=c"},
        {Table("<tr><td colspan=2>a<tr><td>" + wide + "<td>b"), "A1:D1=a A2=1 B2=2 C2=3 D2=b"},
        {Table("<tr><td colspan=4>" + wide + "<td>a"), "A1=1 B1=2 C1=3 E1=a"},
        {Table("<tr><td rowspan=2>" + tall + "<td>a<tr><td>b"), "A1=1 B1=a A2=2 B2=b"},
        {Table("<tr><td>" + wide + "<tr><td>a<br>b"), "A1=1 B1=2 C1=3 A2:C2=a A3:C3=b"},
        // The last line stays at the bottom, whichever neighbour is the taller.
        {Table("<tr><td>a<br>b<td>1<br>2<br>3"), "A1:A2=a B1=1 B2=2 A3=b B3=3"},
        {Table("<tr><td>1<br>2<br>3<td>a<br>b"), "A1=1 B1=a A2=2 A3=3 B3=b"},
        {Table("<tr><td>1<br>2<br>3<td>a<br><br>"), "A1=1 B1:B3=a A2=2 A3=3"},
    });
}

TEST(Grid, CountedBreaksSplitACell) {
    // Breaks directly in a td or in a span split the cell, and two in a row leave an empty line,
    // here A3. Those in a b or th element, in a text box or marked same-cell do not split it, nor
    // do breaks at the start or end.
    ExpectCells({
        {Cell("a<br>b<br><br>c<br>"), "A1=a A2=b A3= A4=c"},
        {Cell("<b>a<br>b</b><br>c"), "A1=a|b A2=c"},
        {Cell("<span>a<br>b</span>c"), "A1=a A2=bc"},
        {Cell("a<br style='mso-data-placement:same-cell'>b<br>c"), "A1=a|b A2=c"},
        {Cell("a<br>"), "A1=a"},
        {Cell("<br><br>a"), "A1=a"},
        {Cell("<span>a<br>b</span><br>"), "A1:A2=a|b"},
        {Table("<tr><td colspan=2>a<br>b<th>c<br>d"), "A1:B1=a C1:C2=c|d A2:B2=b"},
        {Cell("a<br>b<!--[if gte vml 1]><v:textbox>c<br/>d</v:textbox><![endif]-->"), "A1=a A2=b"},
    });
}

TEST(Grid, APictureOrLinkOfASplitCellIsOnItsOwnLineAlone) {
    // The span holds both the picture and the second break, so it has to appear in two lines, each
    // time with only its own part.
    const LaidOutPage page(Cell("<a href=x>a</a><br><span><img src=y><br>b</span>"));
    const BodyCells& lines = page.Grid().cells;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Outline(*lines[0].node), "a('a' rule)");
    EXPECT_EQ(Outline(*lines[1].node), "span(img)");
    EXPECT_EQ(Outline(*lines[2].node), "span('b')");
    // The picture in the document is marked as consumed while the one in the line is not. They are
    // therefore two elements, and whoever handles pictures must take the one in the line.
    EXPECT_TRUE(ElementIn(page.Document(), Html::Img).GetAttribute(Attr::Consumed));
    EXPECT_FALSE(ElementIn(*lines[1].node, Html::Img).GetAttribute(Attr::Consumed));
}

TEST(Grid, TextThatNoCellTakesGetsARow) {
    // Loose text in a table comes before the table's rows: in the last case a is written last but
    // gets A1.
    ExpectCells({
        {"<blockquote>a <b>b</b> c</blockquote>", "A1=a b c"},
        {"<div>a<br><p>b</p>c</div>", "A1=a A2=b A3=c"},
        {"<dl><dt>a<dd>b</dl><s>c</s>", "A1=a A2=b A3=c"},
        {"<section>a</section><section>b</section>", "A1=a A2=b"},
        {Cell("<strong>a</strong>" + Cell("b")), "A1=a A2=b"},
        {Cell("<div>" + Cell("a") + "</div>b"), "A1=a A2=b"},
        {Cell("<foo>a" + Cell("b") + "</foo>"), "A1=a A2=b"},
        {Unrepaired("<h1>a<b>" + Cell("b") + "</b></h1>"), "A1=a A2=b"},
        {Unrepaired("<col/><tr><td>a</td><td>b</td></tr><body><p>c</p></body>"), "A1=a A2=b A3=c"},
        {Unrepaired(Table("<td>b</td><tr><td>c</td><u>a</u></tr>")), "A1=a A2=b A3=c"},
    });
}

// The inner block is part of the div's text and also a block of its own, so it must be left out of
// one of the two.
TEST(Grid, TextIsNotShownTwice) {
    ExpectCells({
        {"<div>a<h2>b</h2></div>", "A1=a A2=b"},
        {"<div>a<ol><li>b</ol>c</div>", "A1=a A2=b A3=c"},
    });
}

TEST(Grid, WhatIsNotSeenStaysOut) {
    for (const std::string& unseen : std::initializer_list<std::string>{
             "<blockquote>&nbsp; </blockquote>",
             "<blockquote style='display:none'>x</blockquote>",
             "<form><select><option>x</select></form>",
             "<blockquote><rt>x</rt></blockquote>",
             "<!--[if gte mso 9]><xml><x:Name>x</x:Name></xml><![endif]-->",
             "<!--[if gte vml 1]><v:rect><v:textbox><div>x</div></v:textbox></v:rect><![endif]-->",
             "<span style='mso-ignore:vglayout'>" + Cell("x") + "</span>",
             "<!--[if mso]><dl><span><table mso-ignore='vglayout2'><tr><td>x</td></tr></table></span></dl><![endif]-->",
         }) {
        // The visible paragraph shows that the page was laid out at all; the unseen markup after
        // it must not add even an empty cell.
        ExpectCells({{"<p>a</p>" + unseen, "A1=a"}});
    }
    ExpectCells({{Table("<tr><td>a</tr><![if supportMisalignedColumns]><tr><td>x</tr><![endif]>"), "A1=a"}});
}

// The value, format and spans of a cell that holds a drawing are those of the one cell in its marked span.
TEST(Grid, ACellThatHoldsADrawingIsItsAnchorCell) {
    const std::string drawing =
        "<!--[if gte vml 1]><v:rect/><![endif]--><![if !vml]><span style='mso-ignore:vglayout'>\n <img src=p.png>"
        "</span><![endif]>";
    // The line ends and blanks around the table are deliberate: white space must not count as
    // other content of the span.
    const auto span = [](const std::string& table) {
        return "<span style='mso-ignore:vglayout2'>\n  <table cellpadding=0>\n   " + table + "\n  </table>\n  </span>";
    };
    const std::string anchor = span("<tr>\n    <td colspan=2 rowspan=2 class=x>t</td>\n   </tr>");
    ExpectCells({
        {Table("<tr><td align=left>" + drawing + anchor + "</td><td>u<tr><td>v"), "A1:B2=t C1=u C2=v"},
        {Table("<tr><td>" + drawing + "\n " + span("<tr><td></td></tr>") + "</td><td>u"), "A1= B1=u"},
        // Anything else in the cell, or in its span, keeps the cell as it is.
        {Table("<tr><td>x" + anchor + "</td>"), "A1=x  A2:B3=t"},
        {Table("<tr><td>" + span("<tr><td>a</td><td>b</td></tr>") + "</td>"), "A1=a B1=b"},
    });

    // The cell now holds both the drawing and the text. Its class is that of the inner cell, and
    // the outer cell's align is gone, so the two formats are not mixed.
    const LaidOutPage page(Table("<tr><td align=left>" + drawing + anchor + "</td>"));
    const auto& cell = *NodeCast<HtmlTD>(page.Grid().cells.at(0).node);
    EXPECT_EQ(Outline(cell), "rect 't' rule");
    EXPECT_EQ(cell.AttributeText(Attr::Class), u"x");
    EXPECT_FALSE(cell.GetAttribute(Attr::Align));
}

TEST(Grid, ADrawingMovesIntoTheTableThatReplacesItsCell) {
    // The outer cell gives way to the cell of the inner table, so its drawing has to move there or
    // it would be lost with it.
    const LaidOutPage page(Cell("<!--[if gte vml 1]><v:rect/><![endif]--><span>" + Cell("a") + "</span>"));
    EXPECT_EQ(Outline(*page.Grid().cells.at(0).node), "'a' rect");
}

TEST(Grid, OutOfAllProportionItFails) {
    // Some of these numbers overflow 32 bits, such as four rows that each stand for 2,000,000,000.
    // Others are only large as a product: 3000 cells beside one of 3000 lines make about nine
    // million positions.
    const std::string pages[] = {
        Table("<tr><td rowspan=2000000000 colspan=2000000000>"),
        Table(Repeated("<tr><td colspan=16384 style='mso-ignore:colspan'>", 200)),
        Repeated(Table("<tr style='mso-xlrowspan:2000000000'>"), 4),
        Table("<tr><td rowspan=2000000000>") + "pushed off the sheet",
        Table("<tr>" + Repeated("<td>a", 3000) + "<td>" + Repeated("a<br>", 3000)),
    };
    for (const std::string& page : pages) {
        try {
            // The braces matter: with parentheses this would declare a new variable named page
            // instead of laying out the string.
            LaidOutPage{page};
            ADD_FAILURE() << page.substr(0, 80);
        } catch (const vy_exception& failure) {
            EXPECT_EQ(failure.hr, E_OUTOFMEMORY);
        }
    }
}

TEST(Grid, ALargePageMayHaveLargeMerges) {
    const std::string row = "<tr><td colspan=256>" + std::string(70, 'a');
    // These merges cover 15,000 times 256, or 3,840,000 positions, more than the 200 times 16,384
    // of a page that must fail above. A limit on covered positions alone would therefore refuse
    // this page.
    EXPECT_EQ(LaidOutPage(Table(Repeated(row, 15'000))).Grid().cells.size(), 15'000u);
}

// Numbered words among random tags.
std::string TagSoup(std::mt19937& random) {
    // Names that are repeated are drawn more often; five of the 33 entries are td cells, two of
    // them with a span.
    static const char* const kTags[] = {
        "table",
        "table",
        "tr",
        "tr",
        "td",
        "td",
        "td",
        "td colspan='2'",
        "td rowspan='3'",
        "th",
        "caption",
        "tbody",
        "col",
        "div",
        "div",
        "p",
        "h1",
        "ul",
        "ol",
        "li",
        "span",
        "span id='s'",
        "b",
        "strong",
        "foo",
        "form",
        "center",
        "dd",
        "br",
        "br",
        "blockquote",
        "pre",
        "font",
    };
    std::string soup;
    for (int word = 0, pieces = 0; pieces < 40; ++pieces) {
        const std::string tag = kTags[random() % std::size(kTags)];
        // Two of the four outcomes open a tag and one closes a tag, so many elements stay open or
        // are closed in the wrong place.
        switch (random() % 4) {
        case 0:
            soup += '[' + std::to_string(word++) + ']';
            break;
        case 1:
            // An end tag takes no attributes, so "td colspan='2'" is cut at the blank to give
            // "</td>".
            soup += "</" + tag.substr(0, tag.find(' ')) + '>';
            break;
        default:
            soup += '<' + tag + '>';
        }
    }
    return soup;
}

// A multiset keeps duplicates, so a word that is shown twice is noticed as well as one that is
// lost. Each entry runs from its "[" up to the "]", which keeps "[1" apart from "[12".
std::multiset<std::string> WordsIn(const std::string& text) {
    std::multiset<std::string> words;
    for (size_t start = text.find('['); start != std::string::npos; start = text.find('[', start + 1))
        words.insert(text.substr(start, text.find(']', start) - start));
    return words;
}

TEST(Grid, AnyPageShowsEachWordOnceInCellsThatDoNotOverlap) {
    // With a fixed seed the same pages come up in each run, so a failure can be repeated. Another
    // draw in TagSoup changes the pages that follow.
    std::mt19937 random(1);
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        const std::string soup = TagSoup(random);
        SCOPED_TRACE(soup);
        const LaidOutPage page(soup);
        EXPECT_EQ(WordsIn(page.Cells()), WordsIn(soup));

        std::set<std::pair<uint32_t, uint32_t>> taken;
        for (const BodyCell& cell : page.Grid().cells) {
            ASSERT_LE(cell.row + cell.rowSpan, page.Grid().rows.size());
            ASSERT_LE(cell.column + cell.columnSpan, page.Grid().columnCount);
            // Walks the cell column by column: with two rows and three columns, position 3 is the
            // second row of the second column. The set spans the whole page, so a position that
            // another cell already has makes emplace report false.
            for (uint32_t position = 0; position < cell.rowSpan * cell.columnSpan; ++position)
                ASSERT_TRUE(
                    taken.emplace(cell.row + position % cell.rowSpan, cell.column + position / cell.rowSpan).second);
        }
    }
}

}  // namespace
