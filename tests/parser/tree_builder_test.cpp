/*
 * Checks how the parser repairs a page: which elements it adds, closes, moves, copies or drops,
 * and what the later passes make of the tree. Most tests are tables of a page and its expected
 * tree, compared as text through `ExpectBodies`, `ExpectDocuments` or `ExpectCells`. For pages too
 * large to write out, `Measure` counts depth and records, or the test looks for single words. The
 * `Passes` tests at the end switch on options and look at emphasis, Word clean-up, style classes
 * and the document type.
 */
#include <gmock/gmock.h>

#include "markup.h"

using testing::EndsWith;
using testing::StartsWith;

namespace {

// Leaving the document type out keeps it from opening the expected strings;
// `SettleTheDocumentType` covers it.
void ExpectDocuments(std::initializer_list<MarkupCase> cases) {
    for (const MarkupCase& row : cases)
        EXPECT_EQ(DocumentOf(row.page, {.docTypeMode = html::DocTypeMode::Omit}), row.expected) << "page: " << row.page;
}

// Each case is the content of a cell, and what that becomes.
void ExpectCells(std::initializer_list<MarkupCase> cases) {
    // The same content must give the same cell whether it is closed properly, cut off by the next
    // cell, ended by its row or ended by the input. `FindElement` returns the first cell, so
    // `next` is never part of the result.
    for (const MarkupCase& row : cases) {
        for (const char* ending : {"</td></tr></table>", "<td>next", "</tr>", ""}) {
            const auto lexer = ParseHtmlText("<table><tr><td>" + std::string(row.page) + ending);
            EXPECT_EQ(DescribeChildren(*lexer, *FindElement(lexer->Root(), Html::Td)), row.expected)
                << "cell: " << row.page << ending;
        }
    }
}

// `records` counts nodes and attributes together, since copying an element copies both.
struct TreeSize {
    int depth = 0;
    size_t records = 0;
};

void Measure(const Node& node, int depth, TreeSize& size) {
    size.depth = std::max(size.depth, depth);
    ++size.records;
    for (const AttrValue* record = node.attributes; record; record = record->next)
        ++size.records;
    for (const Node* child = node.firstChild; child; child = child->next)
        Measure(*child, depth + 1, size);
}

// An empty page, or one with just a comment and a stray `</p>`, gets no `html`. The first real
// content brings `html`, a head with a title, and the body. A second `body` tag adds its
// attributes to the one already there, and `style` or `link` goes to the head even after text. An
// `object` with text moves from the head to the body, but one with only a `param` stays.
TEST(TreeBuilder, Document) {
    ExpectDocuments({
        {"", ""},
        {"<!--a--></p>", R"(comment"a--")"},
        {"x", R"(html(head(title) body("x")))"},
        {"<html><head><title>t</title></head><body a>x</body></html>", R"(html(head(title("t")) body[a]("x")))"},
        {"<meta a>x<style>s</style><link rel><body b>y",
         R"(html(head(meta[a] title style[type=text/css]("s") link[rel]) body[b]("x" "y")))"},
        {"<body>a</body>b</html>c", R"(html(head(title) body("a" "b" "c")))"},
        {"<body><p>a</body></html><html><head><title>t</title></head><body><p>b</body></html>",
         R"(html(head(title title("t")) body(p("a") p("b"))))"},
        {"<body>a</html>b", R"(html(head(title) body("a" "b")))"},
        {"<title>t<!--c--><title>a", R"(html(head(title("t" comment"c--")) body("a")))"},
        {"<body/>a", R"(html(head(title) body("a")))"},
        {"junk<html><head><title>t</title></head>a", R"(html(head(title("t")) body("a")))"},
        {"<p>kept</p><head><base></head>a", R"(html(head(title base) body(p("kept") "a")))"},
        {"<head><object>a</object><object><param></object></head>b",
         R"(html(head(object(param) title) body(object("a") "b")))"},
        {"<title>t</title><main>a</main>", R"(html(head(title("t")) body(main("a"))))"},
    });
}

// Content after the frames goes into the body of a `noframes`, which is made if the page has none.
// A `frame` outside a frameset is dropped.
TEST(TreeBuilder, Frames) {
    ExpectDocuments({
        {"<frameset><frame a><frame/><noframes><body>x</body></noframes></frameset>",
         R"(html(head(title) frameset(frame[a] frame noframes(body("x")))))"},
        {"<frameset><frame></frameset>a<noframes>b</noframes>",
         R"(html(head(title) frameset(frame noframes(body("a" noframes("b"))))))"},
        {"<frameset><frame></frameset><noframes>a</noframes>",
         R"(html(head(title) frameset(frame noframes(body("a")))))"},
        {"<frameset><body>x", R"(html(head(title) frameset(noframes(body("x")))))"},
        {"<frameset></frameset></frame>", "html(head(title) frameset)"},
        {"a<frame>b", R"(html(head(title) body("a" "b")))"},
    });
}

// White space between elements inside `xml` is dropped, but the space between two `st1:` elements
// in running text stays, or `Paris` and `TX` would run together.
TEST(TreeBuilder, OfficeMarkup) {
    ExpectDocuments({
        {"<head><xml><x:Book>\n<x:Name>S</x:Name>\n<x:Hidden/>\n</x:Book></xml></head>",
         R"(html(head(xml(x:book(x:name("S") x:hidden)) title) body))"},
    });
    // An unknown tag such as `HIDE` goes and its text stays, while a stray end tag with a prefix
    // is kept as a node. A table closes the `span` around it, and the text after it is not wrapped
    // again; `mso-ignore:vglayout` is the exception and holds the table.
    ExpectBodies({
        {"<p>a<o:p></o:p><HIDE>b</hide></p>", R"(p("a" "b"))"},
        {"<div>a</v:x>b</div>", R"(div("a" /v:x "b"))"},
        {"<div><st1:a><st1:b>Paris</st1:b> <st1:c>TX</st1:c></st1:a> now</div>",
         R"(div(st1:a(st1:b("Paris") " " st1:c("TX")) " now"))"},
        {"<span style='mso-ignore:vglayout'><table></table>a</span>", R"(span[style=mso-ignore:vglayout](table "a"))"},
        {"<span style='color:red'>a<table></table>b</span>", R"(span[style=color:red]("a") table "b")"},
        {"<span><h1>a</h1></span>", R"(span(h1("a")))"},
    });
}

// An inline element cannot hold a block: `<b>x<p>y` ends the `b` before the paragraph and opens a
// copy inside it. A table gets no copy within its cells, but the text after it does. A repeated
// `<b>`, or an `<a>` without attributes, acts as an end tag, so `<b>x<b>y` leaves `y` plain. Among
// the empty elements of the last case, a name or an id is enough to stay.
TEST(TreeBuilder, InlineElements) {
    ExpectBodies({
        {"<b>x<p>y</p></b>", R"(b("x") p(b("y")))"},
        {"<font a><font b>x<div>y</div>", R"(font[a](font[b]("x")) div(font[a](font[b]("y"))))"},
        {"<i>x<hr>y", R"(i("x") hr i("y"))"},
        {"<b>x<table><tr><td>y</td></tr></table>z", R"(b("x") table(tr(td("y"))) b("z"))"},
        {"<b>x<b>y", R"(b("x") "y")"},
        {"<b><i>x</b>y</i>z", R"(b(i("x") "y") "z")"},
        {"<a href=1>x<a href=2>y<a>z", R"(a[href=1]("x") a[href=2]("y") "z")"},
        {"<a href=1>x</b>y</a>", R"(a[href=1]("x" "y"))"},
        {"<a name=n><h1>x</h1>", R"(h1(a[name=n]("x")))"},
        {"<b>x<ins>y</ins></b>z", R"(b("x" ins("y")) "z")"},
        {"<p></p><i></i><b></b><a name=x></a><span id=y></span><u class=z></u>", "b a[name=x] span[id=y]"},
    });
}

// A space at the edge of an inline element moves outside it: `<b>a </b>c` becomes `b("a") " c"`.
// If the text before already ends in a space, the second one is dropped. With no text on either
// side to take it, as between `i` and `u`, it becomes a text node of its own. At the start of a
// paragraph it disappears, and `font` and `span` with spaces inside a paragraph can keep them.
TEST(TreeBuilder, SpacesBetweenWordsAreKept) {
    ExpectBodies({
        {"<b>a </b>c", R"(b("a") " c")"},
        {"<b><i>a </i></b> c", R"(b(i("a")) " c")"},
        {"<b>a </b><i>c</i>", R"(b("a") " " i("c"))"},
        {"a<b> c</b>", R"("a " b("c"))"},
        {"a <b> c</b>", R"("a " b("c"))"},
        {"<i>a</i><u><b> c</b></u>", R"(i("a") " " u(b("c")))"},
        {"a<b>\nc</b> <font>\nd</font><p><font>\ne", R"("a " b("c") " " font("d") p(font("e")))"},
        {"a<mark> b </mark> c<b> d </b><time>e</time>", R"("a " mark("b") " c " b("d") " " time("e"))"},
        {"a <ins>b</ins> c", R"("a " ins("b") " c")"},
        {"<p><b> a <br>b </b></p>c", R"(p(b("a" br "b")) "c")"},
        {"<p>a<font> b </font><span>c </span></p>", R"(p("a" font(" b ") span("c ")))"},
    });
}

// A stray `</p>` gives two breaks and `</br>` one. An end tag of any heading level closes the open
// heading, so `</h2>` ends `h1`. A heading split by a block or an `hr` is copied with its
// attributes, id included. Inside `pre` a paragraph turns into a break, and line breaks at the
// very start are dropped, even behind a `<b>`.
TEST(TreeBuilder, Blocks) {
    ExpectBodies({
        {"<p>a\n<p>b<div>c</div>", R"(p("a") p("b") div("c"))"},
        {"a</p>b</br>c", R"("a" br br "b" br "c")"},
        {"<div><center>a</div>b", R"(div(center("a")) "b")"},
        {"<h1>a</h2>b<h3>c<h4>d", R"(h1("a") "b" h3("c") h4("d"))"},
        {"<pre><b>\nb</b></pre>", R"(pre(b("b")))"},
        {"<h1><center>a</center></h1>", R"(center(h1("a")))"},
        {"<h1 id=i>a<div>b<hr>c</h1>", R"(h1[id=i]("a") div(h1[id=i]("b") hr h1[id=i]("c")))"},
        {"<pre>\n\na<p>b</div></pre><xmp> c</xmp>", R"(pre("a" br "b") pre(" c"))"},
        {"<div><pre>a</div>b  c", R"(div(pre("a")) "b c")"},
        {"<input>a<p>b", R"(form(input "a") p("b"))"},
        {"<div><param><area></div><map><area></map>", "div map(area)"},
        {"a</td></li>b", R"("a" "b")"},
    });
}

// Content without its proper parent gets one. Loose text in a `ul` gets an `li` without a marker,
// and a loose `li` gets a `ul` of class `noindent`. In a `dl`, text gets a `dt` and other content
// a `dd`. A `center` splits the `dl` in two, and what follows it starts a new one. Text in a
// `select` before its first option is dropped.
TEST(TreeBuilder, Lists) {
    ExpectBodies({
        {"<dir><li>a<li/><li><b>c<li/></dir>", R"(ul(li("a") li li(b("c")) li))"},
        {"<ul>text<li>a</ul>", R"(ul(li[style=list-style: none]("text") li("a")))"},
        {"<li>a<p>b", R"(ul[class=noindent](li("a")) p("b"))"},
        {"<ul><body><li>x</ul>y", R"(ul(li("x")) "y")"},
        {"<dl>text<dd>a<dt>b<p>c<hr>d</dl>", R"(dl(dt("text") dd("a") dt("b" br "c") dd(hr) dt("d")))"},
        {"<dl><dt>a<center>b</center><i>c</i></dl>", R"(dl(dt("a")) center("b") dl(dd(i("c"))))"},
        {"<select>x<option> a <option>b</select>", R"(select(option("a") option("b")))"},
        {"<select><optgroup><option>a</select>b", R"(select(optgroup(option("a"))) "b")"},
        {"<select><optgroup><option>a<p>b", R"(select(optgroup(option("a"))) p("b"))"},
        {"<form><select><option>a</form>b", R"(form(select(option("a"))) "b")"},
        {"<textarea>a  b</textarea>", R"(textarea("a  b"))"},
    });
}

// Text ahead of the rows moves in front of the table, while text between two cells joins the cell
// before it. Missing rows and tables are added, except in `pre`, where a row stands without a
// table. An empty row gets an empty cell: `<tr></tr><tr><tr>` starts three rows, and the first two
// end up as `tr(td)`.
TEST(TreeBuilder, Tables) {
    ExpectBodies({
        {"<table><tr><td>1<tr><td>2</table>", R"(table(tr(td("1")) tr(td("2"))))"},
        {"<table><caption>c<colgroup><col><thead><th>h</tr><tbody><tr><td>b</td></tr></table>x",
         R"(table(caption("c") colgroup(col) thead(tr(th("h"))) tbody(tr(td("b")))) "x")"},
        {"<table>x<tr><p>y</p><td>1</td></tr></table>", R"("x" p("y") table(tr(td("1"))))"},
        {"<table><colgroup>x</table>", R"("x" table(colgroup))"},
        {"<tr><td>a</td>x\n<td>b</td></tr>", R"(table(tr(td("a" "x") td("b"))))"},
        {"<table><tr></tr><tr><tr><td/><td><b>a<td/></tr></table>", R"(table(tr(td) tr(td) tr(td td(b("a")) td)))"},
        {"<table><form><tr><form><th>a</th></tr></table>", R"(table(form tr(th("a"))))"},
        {"<table><tr><td><b>a<td>b", R"(table(tr(td(b("a")) td("b"))))"},
        {"<td>a</span>b</table>c</td>", R"(table(tr(td("a" "b" "c"))))"},
        {"<td><li>a</td>", R"(table(tr(td(ul[class=noindent](li("a"))))))"},
        {"<pre><tr>a<td>b", R"(pre("a" tr(td("b"))))"},
    });
}

TEST(TreeBuilder, TheTablesOwnTagsEndWhatWasLeftOpen) {
    // Ten openings with six endings make sixty pages, too many shapes to write out, so only the
    // place of the two words is checked.
    for (const std::string opening : {"<div>", "<center><b>", "<pre>", "<ul><li>", "<dl><dd>", "<form>", "<x:a>",
                                      "<select><option>", "<object>", "<noframes>"}) {
        for (const std::string ending : {"<td>", "</td><td>", "<tr><td>", "</tr><td>", "<tbody><td>", "</table>"}) {
            const auto lexer = ParseHtmlText("<table><tr><td>" + opening + "first" + ending + "second");
            const std::string cell = Describe(*lexer, *FindElement(lexer->Root(), Html::Td));
            EXPECT_TRUE(Contains(cell, "first") && !Contains(cell, "second")) << opening << ending << ": " << cell;
            // Ending the cell must not lose what follows it, so the second word has to turn up
            // elsewhere in the tree.
            EXPECT_TRUE(Contains(Describe(*lexer, lexer->Root()), "second")) << opening << ending;
        }
    }
    // An end tag closes the innermost table: `</td></table>` inside a nested one leaves the outer
    // row open for the next cell.
    ExpectBodies({
        {"<table><tr><td><b>2</table>text", R"(table(tr(td(b("2")))) "text")"},
        {"<table><tr><td><table><tr><td>a</td></table></td><td>b", R"(table(tr(td(table(tr(td("a")))) td("b"))))"},
        {"<table><tr><td>a</td></tr><div><tr><td>b</td></tr></div></table>c", R"(table(tr(td("a")) tr(td("b"))) "c")"},
        {"<table><caption><b>c</caption><tbody><td>a<caption>d",
         R"(table(caption(b("c")) tbody(tr(td("a"))) caption("d")))"},
    });
}

// An end tag whose element was opened outside the table is ignored inside a cell: `</div>` leaves
// `a` and `b` in one `th`. A lone table also goes on when `</table>` is followed by `</td><td>`,
// so that `b` lands in the same row as `a`.
TEST(TreeBuilder, StrayTagsDoNotEndACellOrATable) {
    ExpectBodies({
        {"<div><table><tr><th>a</div>b<td><p>c</div>d", R"(div(table(tr(th("a" "b") td(p("c" "d"))))))"},
        {"<ul><li><table><tr><td>a</li></tr></option><tr><td>b", R"(ul(li(table(tr(td("a")) tr(td("b"))))))"},
        {"<table><tr><td><html><body>a</body></html><td>b<option>c", R"(table(tr(td("a") td("b" "c"))))"},
        {"<table><tr><td>a</table></td><td>b", R"(table(tr(td("a") td("b"))))"},
        {"<table><tr><form><td colspan=2>a<td>b</td></form><form></form>", R"(table(tr(td[colspan=2]("a") td("b"))))"},
    });
}

// Trimming reaches through nested `font` and `span`, and a space written as `&#32;` counts as one.
// A no-break space is kept, as is the text of a script, and a `span` with `mso-spacerun:yes` keeps
// its spaces too. Spaces beside an image or between words are not at the edge and stay.
TEST(TreeBuilder, CellsLoseWhiteSpaceAtTheirEdgesHoweverTheyEnd) {
    ExpectCells({
        {"\n 12\n", R"("12")"},
        {"&#32;&#32;", ""},
        {" <font> <span> 12 </span> </font> <!--c--> ", R"(font(span("12")) comment"c--")"},
        {"<div>12 </div> <script>s </script>", R"(div("12") script[type=text/javascript]("s "))"},
        {"Hello <i>big </i>world ", R"("Hello " i("big") " world")"},
        {" &nbsp;1&nbsp; ", "\"\u00A01\u00A0\""},
        {"<span style='mso-spacerun:yes'> &nbsp; </span>", "span[style=mso-spacerun:yes](\" \u00A0 \")"},
        {"<img> a <img>", R"(img " a " img)"},
    });
}

TEST(TreeBuilder, DeepPagesAreFlattenedWithoutLosingText) {
    for (const char* opening : {"<div>", "<b><i a>", "<table><tr><td>", "<ul><li>", "<dl><dd>", "<x:a>", "<h1>h<div>",
                                "<pre><tr><td>", "<table><div>", "<noframes>", "<object>"}) {
        // Five thousand openings go far past `kMaxTreeDepth`. Elements beyond the limit may go,
        // but the words in them must not.
        const auto lexer = ParseHtmlText("first" + Repeat(opening, 5000) + "<p>deep</p><p>last<script>s</script>");
        TreeSize size;
        Measure(lexer->Root(), 0, size);
        EXPECT_LE(size.depth, kMaxTreeDepth) << opening;
        const std::string tree = Describe(*lexer, lexer->Root());
        for (const char* word : {"\"first", "\"deep", "\"last"})
            EXPECT_TRUE(Contains(tree, word)) << opening << " loses " << word;
    }
    // Here 601 `div` tags open and 600 close before `c`, so `c` belongs to the outermost one and
    // `d` to the body. That holds only if end tags are also matched for elements that were left
    // out of the tree.
    const std::string balanced = BodyOf(Repeat("<div>", 600) + "a<div>b" + Repeat("</div>", 600) + "c</div>d");
    // Past the limit `a` and `b` share one `div`, and a space takes the place of the missing tag
    // so that the words stay apart.
    EXPECT_TRUE(Contains(balanced, R"(div("a" " " "b"))"));
    EXPECT_THAT(balanced, EndsWith(R"x() "c") "d")x"));
}

TEST(TreeBuilder, CopiesOfOpenElementsCannotBlowUpTheTree) {
    std::string attributes;
    for (int number = 0; number < 2000; ++number)
        attributes += " a" + std::to_string(number);
    // Copying everything would give 2000 attributes times 20000 paragraphs, or 40 million records.
    // In the first page the open `font` elements pile up instead, one more for each paragraph. At
    // 20 bytes a round that page has 400000 bytes, which allows fewer than 800000 records.
    for (const std::string& page :
         {Repeat("<p><font color=red>x", 20000), "<b" + attributes + ">" + Repeat("<p>x", 20000),
          "<h1" + attributes + ">" + Repeat("x<hr>", 20000)}) {
        TreeSize size;
        // The lexer is a temporary that lives to the end of this statement, long enough for
        // `Measure` to walk its tree.
        Measure(ParseHtmlText(page)->Root(), 0, size);
        EXPECT_LT(size.records, 2 * page.size());
    }
    // A file may hold thousands of small pages.
    const std::string small = Repeat("<font>", 32) + Repeat("<p>x", 500);
    TreeSize size;
    Measure(ParseHtmlText(small)->Root(), 0, size);
    EXPECT_LT(size.records, 3 * small.size());
}

// A `b` directly inside another adds nothing and is merged. A list without items is really an
// indent: each level adds 2em, so two levels give 4em, set before the style already there. Nested
// `blockquote` elements are left as they are.
TEST(Passes, SimplifyEmphasisAndIndents) {
    ExpectBodies({
        {"<b><b><b>x</b><i><i>y</i></i></b>z</b>", R"(b("x" i("y") "z"))"},
        {"<ul>x</ul>", R"(div[style=margin-left: 2em]("x"))"},
        {"<ul style='color:red'><ol>x</ol></ul>", R"(div[style=margin-left: 4em; color:red]("x"))"},
        {"<blockquote><blockquote>x", R"(blockquote(blockquote("x")))"},
    });
}

TEST(Passes, CleanUpAfterWordOnly) {
    const std::string body =
        "<p class=MsoNormal style='margin:0'><![if !supportLists]>-<![endif]><span lang=EN>a</span>"
        "<![if !supportEmptyParas]>&nbsp;<![endif]><o:p></o:p><![if !vml]><img width=1><![endif]>"
        "<table><tr class=own><td width=5>b";
    // Either the `xmlns:o` attribute or the generator name is enough to mark the page as coming
    // from Word. Then the sections go, but the image in one of them stays. The `MsoNormal` class
    // is removed and `own` is kept; `td` loses its width and `img` does not.
    for (const char* start : {"<html xmlns:o=x>", "<meta name=Generator content='Microsoft Word 9'>"})
        EXPECT_EQ(BodyOf(start + body, {.word2000 = true}), R"(p("a" img[width=1]) table(tr[class=own](td("b"))))");
    // Without either sign the option changes nothing here: style, class and sections remain.
    EXPECT_THAT(BodyOf(body, {.word2000 = true}), StartsWith("p[style=margin:0|class=MsoNormal](section"));
}

TEST(Passes, TurnPresentationIntoClasses) {
    // `SIZE_MAX` as the step sets no limit, so the stream can hand over the page in one read.
    const auto page = rud::MakeObject<ShortReadStream>(
        "<body bgcolor=red><center>a</center><p align=center class=own>b<font size=+1 face='x}'><b><i>c", SIZE_MAX);
    const ParseOptions options{.clean = true};
    const auto lexer = ParseHtmlStream(*page, HtmlEncoding::Utf8, &options);
    // Equal declarations share a class: `center` and `align=center` both become `c2`, which is
    // added after the paragraph's own class. The `font`, `b` and `i` fold into one `span`.
    EXPECT_EQ(Describe(*lexer, *FindElement(lexer->Root(), Html::Body)),
              R"(body[class=c1](div[class=c2]("a") p[class=own c2]("b" span[class=c3]("c"))))");
    // The face `x}` gets no declaration; its brace would close the rule early.
    EXPECT_EQ(lexer->TextOf(*FindElement(lexer->Root(), Html::Style)->firstChild),
              ".c1 {background-color: red}\n.c2 {text-align: center}\n"
              ".c3 {font-size: large; font-weight: bold; font-style: italic}\n");
}

// Without a declaration, the markup used picks the version: a plain paragraph fits HTML 2.0, a
// table needs 3.2, and a `class` on it 4.01. A declared 4.01 is kept if the page fits it, but a
// `font` makes it Transitional. The first declaration wins and moves to the front from wherever it
// stood. With `marquee` no version fits, and none is written.
TEST(Passes, SettleTheDocumentType) {
    const MarkupCase cases[] = {
        {"<p>x", R"(doctype"html PUBLIC "-//IETF//DTD HTML 2.0//EN"" html)"},
        {"x<table></table>", R"(doctype"html PUBLIC "-//W3C//DTD HTML 3.2//EN"" html)"},
        {"x<table class=a></table>", R"(doctype"html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"" html)"},
        {"<!DOCTYPE  HTML\npublic \"-//W3C//DTD HTML 4.01//EN\" [<a>]><p>x",
         R"(doctype"HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" [<a>]" html)"},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><p class=a><font>x",
         R"(doctype"html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"" html)"},
        {"<head><!doctype html></head>x", R"(doctype"html" html)"},
        {"x<!doctype html>", R"(doctype"html" html)"},
        {"<!doctype html><!doctype other>x", R"(doctype"html" html)"},
        {"<marquee>x", "html"},
    };
    // Only the start is compared: the declaration and the `html` right behind it.
    for (const MarkupCase& row : cases)
        EXPECT_THAT(DocumentOf(row.page), StartsWith(std::string(row.expected))) << "page: " << row.page;
}

}  // namespace
