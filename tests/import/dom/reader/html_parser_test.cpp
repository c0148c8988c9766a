/*
 * Reads small pages through the HTML parser and checks the tree, the computed styles and the paths
 * that come out. The first tests cover what precedes parsing: finding where the page starts in a
 * stream and which address the clipboard header names. The next ones cover what is left out of the
 * tree, how attributes and style rules combine into an element's style, and which linked sheets
 * are loaded. The last ones use the parse session itself, whose stack of base paths decides how a
 * relative path is resolved.
 */
#include <gtest/gtest.h>

#include "base/io/memory_blocks.h"
#include "import/dom/reader/dom_builder.h"
#include "import/dom/reader/page_start.h"
#include "import/dom/reader/reader_factory.h"
#include "support/documents.h"
#include "support/files.h"

namespace {

using cssengine::FontWeight;
using cssengine::TextAlign;

// A COLORREF holds red in its lowest byte and blue in its third, the reverse of the order in a CSS
// hex colour, so red is 0x0000FF and blue 0xFF0000.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x008000;
constexpr COLORREF kBlue = 0xFF0000;

std::string BodyOf(std::string_view page) {
    return Outline(ElementIn(*ReadDocument(page), Html::Body));
}

// The returned pointer keeps the style alive after the document, which is a temporary here, has
// gone.
RefPtr<cssengine::Attribute> StyleOf(std::string_view page, RFNodeID id) {
    return ElementIn(*ReadDocument(page), id).GetStyle();
}

TEST(HtmlParser, ClipboardTextStartsAtThePageAndNamesItsBase) {
    const RefPtr<RFDocument> document =
        ReadDocument("Version:1.0\r\nsourceurl:http://example.org/a.htm \r\n<HTML><body>a</body></HTML>");
    EXPECT_EQ(Outline(ElementIn(*document, Html::Body)), "'a'");
    // The label was found although it is in lower case, and the space before the line end is not
    // part of the path.
    EXPECT_EQ(document->GetBasePath(), "http://example.org/a.htm");

    EXPECT_EQ(ReadSourceUrl(*CreateStreamFromBuffer("SourceURL:")), "");
    // An address is cut at 5000 characters, and a label that begins as far in as byte 2048 is not
    // found.
    EXPECT_EQ(ReadSourceUrl(*CreateStreamFromBuffer("SourceURL:" + std::string(9000, 'a'))).size(), 5000u);
    EXPECT_EQ(ReadSourceUrl(*CreateStreamFromBuffer(std::string(2048, ' ') + "SourceURL:a")), "");
}

TEST(HtmlParser, FindsTheStartOfThePageAnywhereButBehindItsContent) {
    // The tag is six bytes long, so at 16380 it lies across offset 16384 and at 16384 it begins
    // right on it; both must be found as surely as one at the very start.
    for (const size_t offset : {0u, 16380u, 16384u, 40000u})
        EXPECT_EQ(FindPageStart(*CreateStreamFromBuffer(std::string(offset, 'x') + "<hTml>")), offset);
    // Zero also answers when there is no complete tag, so the page then starts with the stream.
    EXPECT_EQ(FindPageStart(*CreateStreamFromBuffer("x<htm")), 0u);
    // Once a tag that shows content has come, a later html tag no longer moves the start. The tag
    // counts in capitals too, and with a line break before its closing bracket.
    for (const char* content : {"<H1>a<html>", "<pre\n>a<html>", "<tr><td>a<html>"})
        EXPECT_EQ(FindPageStart(*CreateStreamFromBuffer(content)), 0u) << content;
    // A link is not content, so the search goes on past its six bytes.
    EXPECT_EQ(FindPageStart(*CreateStreamFromBuffer("<link><html>")), 6u);
    EXPECT_EQ(BodyOf("<table><tr><td>a</td></tr></table><!-- <html> -->"), "table(tr(td('a'))) #");
}

TEST(HtmlParser, LeavesOutWhatIsNotThePagesOwn) {
    // Inside a block whose condition drops it, the b tags go but their text stays, while a script
    // goes with its text. An inner endif closes only the inner if, so in the second page the b
    // after it is still dropped. The supportLists block keeps its tags, and the surplus endif
    // after it changes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"<p><![if !vml]><b>a</b><![endif]><i>b</i>", "p('a' i('b'))"},
        {"<p><![if !excel]><![if x]><![endif]><b>a</b><![endif]><i>b</i>", "p('a' i('b'))"},
        {"<p><![if !supportLists]><b>a</b><![endif]><![endif]>", "p(b('a'))"},
        {"<p>a<![if !vml]><script>b</script><![endif]>", "p('a')"},
        {"<table><tr></tr><tr><td></td></tr></table>", "table(tr tr(td))"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(BodyOf(page), expected) << page;
}

// Short ASCII is widened apart from the rest, in groups of bytes: values and texts of every length, and with a byte
// that is not ASCII in any group, arrive whole.
TEST(HtmlParser, WidensValuesAndTextsOfEveryLength) {
    std::vector<std::string> texts = {"Z\xC3\xBCrich", std::string(64, 'a'), std::string(65, 'a'),
                                      std::string(63, 'a') + "\xC3\xA9"};
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (const size_t length : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 63u, 64u}) {
        texts.push_back(letters.substr(0, length));
        // The two bytes of the last letter count towards the 64, so 17 gives a text of 19 bytes
        // while 63 and 64 are passed over. The 65 byte texts come from the list above instead.
        if (length + 2 <= 64)
            texts.push_back(letters.substr(0, length) + "\xC3\xA9");
    }
    for (const std::string& text : texts) {
        const RefPtr<RFDocument> document = ReadDocument("<p class=\"" + text + "\">" + text + "</p>");
        const HtmlNode& paragraph = ElementIn(*document, Html::P);
        EXPECT_EQ(WideToUtf8(paragraph.AttributeText(Attr::Class)), text);
        EXPECT_EQ(Outline(paragraph), "'" + text + "'");
    }
}

TEST(HtmlParser, AttributesBecomeStylesInPageOrder) {
    // The later attribute wins, whether it is the colour or the style: with style last the text is
    // blue, with color last it is red.
    EXPECT_EQ(StyleOf("<p color=red style='color:blue'>a", Html::P)->GetColor().value, kBlue);
    EXPECT_EQ(StyleOf("<p style='color:blue' color=red>a", Html::P)->GetColor().value, kRed);
    EXPECT_EQ(StyleOf("<a href=x>a</a>", Html::A)->GetColor().value, kBlue);
    EXPECT_FALSE(StyleOf("<a name=x>a</a>", Html::A)->GetColor().IsSet());
    EXPECT_EQ(StyleOf("<font size=5>a</font>", Html::Font)->GetFontSize().number, 18);

    const RefPtr<RFDocument> document =
        ReadDocument("<table><tr><td width=9 style='color:red;mso-ignore:style;font-weight:700'>a<th width=9>b");
    const HtmlNode& cell = ElementIn(*document, Html::Td);
    // The declaration mso-ignore:style ends the style text: color:red before it is kept,
    // font-weight:700 after it is lost, and so the weight below is unset.
    EXPECT_EQ(WideToUtf8(cell.AttributeText(Attr::Style)), "color:red;");
    EXPECT_EQ(cell.GetStyle()->GetFontWeight(), FontWeight::Unset);
    EXPECT_FALSE(cell.GetAttribute(Attr::Width));
    EXPECT_TRUE(ElementIn(*document, Html::Th).GetAttribute(Attr::Width));
}

// Within one page, an element that repeats what an earlier one says about its style takes the same style, and one
// that differs from it in a value, in the order of its attributes or in whether it links takes its own.
TEST(HtmlParser, ElementsOfOnePageThatDifferInTheirAttributesKeepTheirOwnStyles) {
    const RefPtr<RFDocument> document = ReadDocument(
        "<p color=red style='color:blue'>a<p style='color:blue' color=red>b<p color=red style='color:blue'>c"
        "<p color=red style='color:green'>d<p color=green>e</p><a href=x>f</a><a name=x>g</a><a href=x>h</a>");
    // One colour for each paragraph from a to e. The second holds the same two attributes as the
    // first in reverse order and must not get its style, while the third repeats the first
    // exactly.
    const COLORREF paragraphs[] = {kBlue, kRed, kBlue, kGreen, kGreen};
    for (size_t n = 0; n < std::size(paragraphs); ++n)
        EXPECT_EQ(ElementIn(*document, Html::P, n).GetStyle()->GetColor().value, paragraphs[n]) << n;
    EXPECT_EQ(ElementIn(*document, Html::A, 0).GetStyle()->GetColor().value, kBlue);
    EXPECT_FALSE(ElementIn(*document, Html::A, 1).GetStyle()->GetColor().IsSet());
    EXPECT_EQ(ElementIn(*document, Html::A, 2).GetStyle()->GetColor().value, kBlue);
}

// Neither the page's rule for td nor the alignment of the row reaches a heading cell past its own rule.
TEST(HtmlParser, AHeadingCellIsStyledByItsOwnRule) {
    const std::pair<const char*, COLORREF> cases[] = {
        {"<style>td{color:red} .x{color:green}</style><table><tr><th class=x>a", kGreen},
        {"<style>#x{color:green}</style><table><tr style='color:red'><th id=x>a", kGreen},
        {"<style>th{color:green}</style><table><tr style='color:red'><th>a", kGreen},
        {"<table><tr style='color:red'><th style='color:blue'>a", kBlue},
    };
    for (const auto& [page, color] : cases)
        EXPECT_EQ(StyleOf(page, Html::Th)->GetColor().value, color) << page;

    // The td rule sets three properties, and none of them reaches the th, which keeps its own bold
    // weight and centring.
    const RefPtr<cssengine::Attribute> heading =
        StyleOf("<style>td{color:red;background:yellow;font-weight:normal}</style><table><tr><th>a", Html::Th);
    EXPECT_FALSE(heading->GetColor().IsSet());
    EXPECT_FALSE(heading->GetBackgroundColor().IsSet());
    EXPECT_EQ(heading->GetFontWeight(), FontWeight::Bolder);
    EXPECT_EQ(heading->GetTextAlign(), TextAlign::Center);
    EXPECT_EQ(StyleOf("<table><tr style='text-align:right'><th>a", Html::Th)->GetTextAlign(), TextAlign::Center);
}

TEST(HtmlParser, LoadsTheSheetsThatAreLinkedForTheScreen) {
    const ScratchFolder folder;
    folder.Write("a.css", "p{color:red}");
    folder.Write("sub/a.css", "p{color:blue}");
    // The base names a file that is never written; what counts is its folder, where a.css makes
    // the text blue instead of red.
    const std::string base = "<base href='" + folder.Path("sub/x.htm") + "'>";
    const std::pair<std::string, COLORREF> cases[] = {
        {"<link rel=STYLESHEET href=a.css>", kRed},
        {"<link rel=stylesheet media=screen href=a.css>", kRed},
        {"<link rel=stylesheet media=print href=a.css>", 0},
        {"<link rel=File-List href=a.css>", 0},
        {base + "<link rel=stylesheet href=a.css>", kBlue},
        {"<![if IE]>" + base + "<![endif]><link rel=stylesheet href=a.css>", kRed},
    };
    for (const auto& [head, color] : cases) {
        // The page is written anew for each case and read from disk, so that a relative href has a
        // folder to start from.
        folder.Write("page.htm", "<html><head>" + head + "</head><p>a");
        KHtmlDomBuilder builder;
        ASSERT_EQ(SaxParseSession().ParseFile(ParserKind::Html, folder.WidePath("page.htm"), builder), S_OK);
        EXPECT_EQ(ElementIn(*builder.GetDocument(), Html::P).GetStyle()->GetColor().value, color) << head;
    }
}

TEST(HtmlParser, AConditionalCommentLoadsNoSheet) {
    const ScratchFolder folder;
    const std::string piece =
        "<link rel=stylesheet href='file://" + folder.Write("a.css", "p{color:red}") + "'><p>a</p>";
    // The same piece outside a comment does load the sheet, which shows that the link works and
    // that the comment makes the difference.
    EXPECT_EQ(StyleOf(piece, Html::P)->GetColor().value, kRed);
    EXPECT_FALSE(StyleOf("<body><!--[if gte mso 9]>" + piece + "<![endif]-->", Html::P)->GetColor().IsSet());
}

TEST(ParseSession, ResolvesPathsAgainstTheInnermostFile) {
    SaxParseSession session;
    EXPECT_EQ(session.ResolvePath(u"a.htm"), u"a.htm");
    session.PushBasePath(u"C:\\pages\\book.htm");
    session.PushBasePath(u"files/sheet.htm");
    // The innermost base is itself relative and is taken against the one below it. The file name
    // after the last slash of either kind gives way to the new path, and the separators stay as
    // they were written.
    EXPECT_EQ(session.ResolvePath(u"a.htm"), u"C:\\pages\\files/a.htm");
    // A path that begins with a slash of either kind, or has a colon in it, comes back unchanged
    // whatever the bases are.
    for (const WStringView rooted : {u"/a", u"\\a", u"a/b:c"})
        EXPECT_EQ(session.ResolvePath(rooted), rooted);
    session.PopBasePath();
    EXPECT_EQ(session.ResolvePath(u"a.htm"), u"C:\\pages\\a.htm");
}

TEST(ParseSession, IsAsBeforeAfterAFailure) {
    SaxParseSession session;
    KHtmlDomBuilder builder;
    // Failures come in two forms: a kind without a parser and the XML call throw, while a file
    // that cannot be opened gives a failed result.
    EXPECT_THROW(CreateSaxParser(ParserKind{4}), vy_exception);
    EXPECT_THROW(session.ParseFile(ParserKind::Xml, u"a.xml", builder), vy_exception);
    EXPECT_TRUE(FAILED(session.ParseFile(ParserKind::Html, u"/no/such/file", builder)));
    // Neither form may leave the builder or a base path behind, or the next parse in this session
    // would start with them.
    EXPECT_EQ(session.builder, nullptr);
    EXPECT_TRUE(session.basePaths.empty());
}

}  // namespace
