/*
 * Checks the events the parser sends to an IKHtmlSax receiver while it places nodes: their order,
 * what finished cells hold, and that memory is reused. Recorder turns the events into one line of
 * text, and the tests derive from it to measure, stop or break the parse. The receiver gets the
 * lexer through SetLexer, which has to come before the first text, comment or cell, since
 * describing a node needs it.
 */
#include <gmock/gmock.h>

#include <set>

#include "markup.h"

namespace {

// Writes the events as `<p "text" </p`, and keeps what each finished cell held.
class Recorder : public IKHtmlSax {
public:
    void StartElement(const Node& element) override { Add("<" + std::string(element.name)); }
    // A null text comes between the start and the end of an element closed in its own tag, as in
    // <br/>.
    void Text(const Node* text) override { Add(text ? Describe(*lexer, *text) : "null"); }
    void EndElement(const Node& endTag) override { Add("</" + std::string(endTag.name)); }
    void Comment(const Node& comment) override { Add(Describe(*lexer, comment)); }
    void Section(const Node& section) override { Add(Describe(*lexer, section)); }
    void CData(const Node& section) override { Add(Describe(*lexer, section)); }
    void SetLexer(HtmlLexer& given) override { lexer = &given; }
    // Described at once, because the parser may use the cell's nodes again for later rows.
    void CellFinished(const Node& cell) override { cells.push_back(Describe(*lexer, cell)); }

    HtmlLexer* lexer = nullptr;
    std::string events;
    std::vector<std::string> cells;

protected:
    virtual void Add(const std::string& event) { events.append(events.empty() ? "" : " ").append(event); }
};

TEST(Events, FollowThePlacingOfNodes) {
    // Elements that the page leaves out, such as html, body and tr, are sent as if written, but an
    // end is sent only where the page has one. In "<b>a<p>b" the paragraph closes the b and opens
    // it again inside, so a second <b comes without any </b.
    const MarkupCase cases[] = {
        {"x", R"(<html <body "x")"},
        {"<head><title>t</title><style>s</style></head><body></body></html>",
         R"(<html <head <title "t" </title <style "s" </head <body </body </html)"},
        {"a</body></html>b</body></html>", R"(<html <body "a" </body </html "b")"},
        {"<table><td>a</table>b", R"(<html <body <table <tr <td "a" </table "b")"},
        {"<br/><br>", "<html <body <br null </br <br"},
        {"<p>a</p><p>b<p><pre>c</pre>", R"(<html <body <p "a" </p <p "b" <p <pre "c")"},
        {"<b>a<p>b", R"(<html <body <b "a" <p <b "b")"},
        {"<b>a </b> c<i>d </i><u>e</u>", R"(<html <body <b "a " </b "c" <i "d " </i <u "e" </u)"},
        {"<i>a <b>b</b></i> c", R"(<html <body <i "a " <b "b" </b </i " c")"},
        {"<!doctype html><!--[if x]><a><![endif]--><![if y]><![CDATA[z]]><?pi>",
         R"(comment"[if x]><a><![endif]--" section"if y" cdata"z")"},
        {"<div></x:y></div>", "<html <body <div </x:y </div"},
        {"<table><td>a<tr></tr></table>", R"(<html <body <table <tr <td "a" <tr <td </tr </table)"},
    };
    for (const MarkupCase& row : cases) {
        Recorder recorder;
        EXPECT_FALSE(ParseHtmlText(row.page, &recorder)->HasUnsentContent());
        EXPECT_EQ(recorder.events, row.expected) << "page: " << row.page;
    }
}

// Text between a table and its cells belongs before the table, whose start has already been sent.
// The receiver can't be taken back there, so HasUnsentContent is what tells it that the tree holds
// more.
TEST(Events, MovedContentIsNotSentButIsOwnedUpTo) {
    const MarkupCase cases[] = {
        {"<table>x<tr>", "<html <body <table <tr"},
        {"<table><b>x</b><tr>", R"(<html <body <table "x" </b <tr)"},
        {"<tr><td>a</td>x</tr>", R"(<html <body <table <tr <td "a" </td </tr)"},
    };
    for (const MarkupCase& row : cases) {
        Recorder recorder;
        EXPECT_TRUE(ParseHtmlText(row.page, &recorder)->HasUnsentContent());
        EXPECT_EQ(recorder.events, row.expected) << "page: " << row.page;
    }
}

TEST(Events, AFinishedCellIsWhatTheTreeWouldHold) {
    Recorder recorder;
    // White space at the edges of a cell is dropped, but the blank after "b" stays, outside the
    // element. The empty row gets a cell of its own, and the last cell is finished by the end of
    // the page.
    ParseHtmlText("<table><tr><td>\n1\n</td><th>a<b> b </b><p>c</p><td/><tr></tr><tr><td><font> 2 ", &recorder);
    EXPECT_THAT(recorder.cells,
                testing::ElementsAre(R"(td("1"))", R"(th("a " b("b") " " p("c")))", "td", "td", R"(td(font("2")))"));
}

TEST(Events, MemoryDoesNotGrowWithTheRows) {
    class Watcher final : public Recorder {
    public:
        void CellFinished(const Node& cell) override {
            // Nodes that are used again repeat their addresses. If each of the 3000 rows had its
            // own, the set would grow far past the limit of 50.
            addresses.insert(&cell);
            addresses.insert(cell.attributes);
            mostText = std::max(mostText, lexer->TextSize());
        }
        // Nothing is recorded, as the text of the events would itself grow with the rows.
        void Add(const std::string&) override {}

        std::set<const void*> addresses;
        size_t mostText = 0;
    };
    // The rows differ in how a cell ends: by its tag, by the next row, or around a nested table.
    for (const char* row : {"<tr><td a=1>text<b> bold </b></td></tr><!--note-->", "<tr><td a=1>text<td>more",
                            "<tbody><tr><td a=1><table><tr><td>text</td></tr></table></td></tr></tbody>"}) {
        Watcher watcher;
        ParseHtmlText("<table>" + Repeat(row, 3000), &watcher);
        EXPECT_LT(watcher.addresses.size(), 50u) << row;
        EXPECT_LT(watcher.mostText, 50u) << row;
    }
}

TEST(Events, TheReceiverCanStopTheParse) {
    class Quitter final : public Recorder {
        void Add(const std::string& event) override {
            Recorder::Add(event);
            if (event == "<img")
                lexer->Stop();
        }
    } quitter;
    // The page is about 500,000 bytes, handed out 4096 at a time, so the count below shows that no
    // second read followed the stop. The end of the img isn't sent either.
    const auto stream = rud::MakeObject<ShortReadStream>("<td>a<img/>" + Repeat("<td>b", 100000), 4096);
    ParseHtmlStream(*stream, HtmlEncoding::Utf8, nullptr, &quitter);
    EXPECT_EQ(quitter.events, R"(<html <body <table <tr <td "a" <img)");
    EXPECT_LE(stream->BytesRead(), 4096u);
}

TEST(Events, RunningOutOfMemoryIsTheParsersFatalError) {
    class Starved final : public Recorder {
        // The exception leaves through the parser, which turns it into an int code and a line on
        // stderr.
        void CellFinished(const Node&) override { throw std::bad_alloc(); }
    } starved;
    // Capturing has to start before the parse and ends with GetCapturedStderr.
    testing::internal::CaptureStderr();
    try {
        ParseHtmlText("<td><b title='" + Repeat("long", 1000) + "'>a", &starved);
        ADD_FAILURE() << "the failure was swallowed";
    } catch (int code) {
        EXPECT_EQ(code, kHtmlParseOutOfMemory);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fatal error: Out of memory!\n");
}

TEST(Events, TokenModeSendsTokensWithTheirPlacesInThePage) {
    class Locator final : public Recorder {
        void Add(const std::string& event) override {
            // The extent is that of the current token, so it has to be asked for during the event.
            const HtmlLexer::Extent extent = lexer->TokenExtent();
            Recorder::Add(event + "@" + std::to_string(extent.begin) + "-" + std::to_string(extent.end));
        }
    } locator;
    const ParseOptions options{.tokenMode = true, .preformattedTokens = true};
    // Places count bytes of the page, the mark included: <td> is 3-7, and the text takes six
    // bytes, 7-13, although it comes out longer with the tab as four spaces. Reads of three bytes
    // cut the tokens in two. No tree is built, so no html or body is added and the stray </i> is
    // sent.
    const auto stream = rud::MakeObject<ShortReadStream>("\xEF\xBB\xBF<td>é\r\n\tb</i>", 3);
    EXPECT_FALSE(ParseHtmlStream(*stream, HtmlEncoding::Utf8, &options, &locator)->Root().firstChild);
    EXPECT_EQ(locator.events, "<td@3-7 \"é\n    b\"@7-13 </i@13-17");
}

}  // namespace
