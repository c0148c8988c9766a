/*
 * Runs small pages through the whole parser and compares the finished tree, written as text, with
 * an expected string. The tables pair a page with the body it should give, so a mistake in the
 * lexer shows up as a difference in the repaired body. Where the body is not enough, a test keeps
 * the lexer and looks a node up with `FindElement`. Attributes are written last read first, so
 * `a=1 b=2` is expected as `[b=2|a=1]`.
 */
#include <gtest/gtest.h>

#include "markup.h"

namespace {

// A `<` or `</` that no letter follows stays text, as in `x < y <1>`. White space collapses to one
// space except inside `pre`, where the tab at column 0 becomes four spaces.
TEST(Lexer, Text) {
    ExpectBodies({
        {"  a  \n b ", R"("a b")"},
        {"x < y <1> </ z <", R"("x < y <1> </ z <")"},
        {"<P>a<</P>", R"(p("a<"))"},
        {"<pre>a  b\n\tc</pre>", "pre(\"a  b\n    c\")"},
        {"a<br>\nb<br/>c", R"("a" br "b" br "c")"},
    });
}

// A number out of range must not wrap: 4294967361 is 2^32 + 65, which 32 bits would turn into `A`,
// but it gives U+FFFD. 55357 and 56832 are the surrogates D83D and DE00, and join into U+1F600.
// `&copy` needs no semicolon in text, yet `?a&copy=2` in an address stays as written.
TEST(Lexer, CharacterReferences) {
    ExpectBodies({
        {"&#65;&#x41;&#X41;&apos;&Agrave;&agrave;&#x1F600;", "\"AAA'Àà😀\""},
        {"&#150 &#150; &#129 &copy &euro &lt", "\"– –  © &euro <\""},
        {"&bogus; &AMP; &#xZZ; &#0; & &;", R"("&bogus; &AMP; &#xZZ; &#0; & &;")"},
        {"&#99999999999;&#4294967361;&#xD800;&#xFFFF;", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
        {"&#55357;&#56832;&#160kg", "\"😀\u00A0kg\""},
        {"<pre>a&nbsp;b</pre>", R"(pre("a b"))"},
        {R"(<a title=p&amp;q href=c:\d>x</a>)", R"(a[href=c:\d|title=p&q]("x"))"},
        {"<a id='p&q' title='p&amp;q' href='?a&copy=2'>x</a>", R"(a[href=?a&copy=2|title=p&q|id=pq]("x"))"},
        // The references that fill Office pages, and some that only look like them.
        {"&lt;&amp;&gt; &amp &ampx; &LT; &l;t <b title='&quot;&lt;' class=&gt;&amp>x</b>",
         R"("<&> & &ampx; &LT; &l;t " b[class=>&|title="<]("x"))"},
    });
}

// Markup without its own terminator falls back: `<% <#` stays text, while `<?php c>` and
// `<![CDATA[d>` end at the first `>`. With no `>` at all, `<![` and `</` drop the rest of the
// input, but an open comment keeps it.
TEST(Lexer, MarkupThatIsNoTag) {
    ExpectBodies({
        {"a<!--b--c-->\nd<!-- open", R"("a" comment"b--c--" " d" comment" open")"},
        {"a <!-->\nb<!--->c", R"("a " comment"--" "b" comment"--" "c")"},
        {"a<![CDATA[<x>]]><![if !vml]><![x]y>", R"("a" cdata"<x>" section"if !vml" section"x]y")"},
        {"a<!ELEMENT b>c", R"("a" "c")"},
        {"a<%b>%><#c#><?php d>?><?e>", R"("a" asp"b>" jste"c" php"php d>" pi"e")"},
        {"a<?xml version='1.0' Encoding=\"UTF-8\"?>b<?xml>c", R"("a" xml[encoding=utf-8|version=1.0] "b" xml "c")"},
        {"a<?xml:namespace prefix = o />b", R"("a" xml[prefix=o] "b")"},
        {"a<% <#<hr <% b><?php c><![CDATA[d>e", R"("a<% <#" hr[b] pi"php c" section"CDATA[d" "e")"},
        {"a<![CDATA[never closed", R"("a")"},
        {"a</never closed", R"("a")"},
    });
}

TEST(Lexer, AServerBlockMayEndFarAhead) {
    // The lengths put the terminator before, across and after the end of a block of input.
    for (size_t length = 16378; length < 16384; ++length) {
        // `a<%` takes 3 bytes, so at length 16380 the `%` is byte 16383, the last of a 16384-byte
        // block, and the `>` is the first of the next.
        const std::string code(length, 'x');
        EXPECT_TRUE(BodyOf("a<%" + code + "%>b") == R"("a" asp")" + code + R"(" "b")") << length;
    }
}

// Only the script's own end tag closes it, in any case and with spaces before the `>`;
// `</scripts>` does not. In JavaScript `</b` is written `<\/b`, in VBScript it is left alone. The
// type follows from the language, and an unknown or empty language adds none.
TEST(Lexer, RawText) {
    ExpectBodies({
        {"a<script>if (a</b) x;<p></SCRIPT >b", R"x("a" script[type=text/javascript]("if (a<\/b) x;<p>") "b")x"},
        {"a<script language=VBScript></b></scripts></script>",
         R"("a" script[language=VBScript|type=text/vbscript]("</b></scripts>"))"},
        {"a<script language=perl>x", R"("a" script[language=perl]("x"))"},
        {"a<script language></script>b", R"("a" script[language] "b")"},
    });
    // `BodyOf` would not show the title, which lies in the head.
    const auto lexer = ParseHtmlText("<title> <b>x</b></title>");
    EXPECT_EQ(Describe(*lexer, *FindElement(lexer->Root(), Html::Title)), R"(title("<b>x"))");
}

// `c` has no value and `d=""` an empty one, and the two stay distinct. An unquoted value takes a
// slash that belongs to it, so `src=a/>` gives `a/`, but `a=1/>` gives 1. Line breaks vanish from
// `src` and become spaces in `title`, while values of `x:` attributes keep their spacing.
TEST(Lexer, Attributes) {
    ExpectBodies({
        {"<hr a=1 B = '2' c d=\"\" e=>", "hr[e|d=|c|b=2|a=1]"},
        {"<hr title='a  b\n c' x:str='a  b' x:fmla='=\"a  b\"'>", "hr[x:fmla=\x3D\"a  b\"|x:str=a  b|title=a b c]"},
        {"<img src='x  y\nz' alt='a\\\nb\\c'>", "img[alt=a b\\c|src=x  yz]"},
        {"<hr a=1/><img src=a/><hr/x 1a=2 a\"b=3 é=4 width-\"5\">", "hr[a=1] img[src=a/] hr[width=5]"},
        {"<hr a=1<hr b <hr>", "hr[a=1] hr[b] hr"},
        {"<hr <%x%> <?y?> a=<%= \"v\" %> b=<c d>", R"(hr[d|b=<c|a=<%= "v" %>|php"y"|asp"x"])"},
        {"<hr a='open", "hr[a=open]"},
    });
    // The input is decoded in blocks of 16 KiB: each attribute is read the same when a block ends anywhere in it.
    for (size_t offset = 0; offset < 40; ++offset) {
        // The tag is 29 bytes long and `offset` of them fall in the first block, so offsets 1 to
        // 28 cut it at each place inside, and 0 and 29 put the block's end right at its edges.
        const std::string body = BodyOf(std::string(16384 - offset, 'x') + "<hr a=1 b c='x' d=\"\" e =f g\n>");
        EXPECT_TRUE(body.ends_with(" hr[g|e=f|d=|c=x|b|a=1]")) << offset << ": " << body.substr(16384 - offset);
    }
}

// A colour takes its name if it has one, else upper-case digits; `#ff00` and `12345` are no full
// colours and stay. Backslashes turn into slashes in an `http:` address but not in a `file:` one.
TEST(Lexer, ValuesAreNormalised) {
    ExpectBodies({
        {"<hr color=#ff0000 bgcolor=RED text=#00ff0a link=#ff00 vlink=12345>",
         "hr[vlink=12345|link=#ff00|text=#00FF0A|bgcolor=red|color=red]"},
        {"<img src='http:\\\\a\\b' lowsrc='file:\\\\a' align=TOP alt=Up>",
         "img[alt=Up|align=top|lowsrc=file:\\\\a|src=http://a/b]"},
    });
}

// Styles are joined into the first record, with a semicolon added only where one is missing. Other
// attributes keep the last value.
TEST(Lexer, RepeatedAttributes) {
    ExpectBodies({
        {"<hr style='color:red' a STYLE='font-size:9pt;' style=b>", "hr[a|style=color:red; font-size:9pt; b]"},
        {"<hr style='a}' style=b>", "hr[style=a} { b }]"},
        {"<hr width=1 class=a width=2 class=b>", "hr[class=b|width=2]"},
        {"<hr style style=''>", "hr[style=]"},
    });
    EXPECT_EQ(BodyOf("<hr" + Repeat(" a=1 b=2", 50000) + ">"), "hr[b=2|a=1]");
}

TEST(Lexer, NamesComeWithTheirIds) {
    const auto lexer = ParseHtmlText("<TD ColSpan=2 x:num other><V:Shape></v:shape><foo>x");
    const Node* cell = FindElement(lexer->Root(), Html::Td);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->AttributeNamed("colspan")->id, Attr::ColSpan);
    EXPECT_EQ(cell->AttributeNamed("other")->id, Attr::None);
    // The page has no `tr`; the parser puts one around the stray cell.
    EXPECT_EQ(cell->parent->id, Html::Tr);
    EXPECT_EQ(cell->firstChild->id, Vml::Shape);
    EXPECT_EQ(cell->lastChild->id, RFNodeID::None);
}

TEST(Options, ChangeWhatIsBuilt) {
    const struct {
        std::string_view option;
        bool value;
        std::string_view page;
        std::string_view expected;
    } cases[] = {
        {"Join-Classes", true, "<hr class=a class=b>", "hr[class=a b]"},
        {"join-styles", false, "<hr style=a style=b>", "hr[style=b]"},
        {"lower-literals", false, "<hr align=LEFT>", "hr[align=LEFT]"},
        {"fix-uri", true, "<img src='a é'>", "img[src=a%20%C3%A9]"},
        {"literal-attributes", true, "<hr title='a  b'>", "hr[title=a  b]"},
        {"quote-ampersand", false, "&amp;", R"("&amp;")"},
        {"fix-bad-comments", true, "a<!--b--c-->", R"("a" comment"b=-c--")"},
        {"assume-xml-procins", true, "a<?b>c?>", R"("a" pi"b>c?")"},
        {"drop-empty-paras", false, "<p class=a></p>", "br"},
        {"enclose-block-text", true, "a<div>b</div>", R"(p("a") div(p("b")))"},
        {"output-xhtml", true, "<a name=n></a><table border>", "a[name=n|id=n] table[border=1]"},
        {"logical-emphasis", true, "<b>a<i>b</i></b>", R"(strong("a" em("b")))"},
        {"word-2000", true, "<p><o:p>a</o:p></p>", R"(p(o:p("a")))"},
    };
    for (const auto& row : cases) {
        // Fresh settings for each row keep one option from showing in the next case.
        html::Settings settings;
        *std::get<bool*>(settings.Find(row.option)) = row.value;
        EXPECT_EQ(BodyOf(row.page, settings), row.expected) << row.option;
    }
}

TEST(Options, BelongToOneParse) {
    // The XHTML namespace makes `<br></br>` one break. This parse must come first: if the mode
    // outlived it, the page below would lose its second `br`.
    EXPECT_EQ(BodyOf("<html xmlns='http://www.w3.org/1999/xhtml'><div>a<br></br>b</div>"), R"(div("a" br "b"))");
    EXPECT_EQ(BodyOf("<a name=n></a><div>a<br></br>b</div>"), R"(a[name=n] div("a" br br "b"))");
}

}  // namespace
