/*
 * Compares two ways to import a page: the streaming road, which writes cells while it parses, and
 * the document road, which builds the whole page first. The early tests call StreamFile on small
 * pages and expect either the same workbook or no workbook at all, which means that streaming gave
 * up. The later ones go through ImportFile, which streams a file above a size threshold, and
 * starts again by the document road after a give-up, as Restarts shows. GiveUpLookahead searches
 * the same file for content that streaming cannot handle.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "entry/streaming_import.h"
#include "host/save/page_file.h"
#include "import/stream/give_up_lookahead.h"
#include "support/both_roads.h"
#include "support/files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

std::string Table(const std::string& rows, const std::string& attributes = "") {
    return "<table " + attributes + ">" + rows + "</table>";
}

std::string Row(const std::string& cells) {
    return "<tr>" + cells + "</tr>";
}

// The line breaks put blank text around the body's content, which must not count as loose text on
// the streaming road.
std::string Page(const std::string& body, const std::string& head = "") {
    return "<html><head>" + head + "</head><body>\n" + body + "\n</body></html>";
}

// The namespace declaration changes how cells are read: in an Excel page a table with x:str keeps
// an undeclared 12 as text, whereas an ordinary page makes it a number.
std::string ExcelPage(const std::string& body, const std::string& head = "") {
    return "<html xmlns:x='urn:schemas-microsoft-com:office:excel'><head>" + head + "</head><body>" + body +
           "</body></html>";
}

// Wrapped this way the settings are a comment to a browser, while the import reads them as
// workbook, sheet and name data.
std::string Island(const std::string& xml) {
    return "<!--[if gte mso 9]><xml>" + xml + "</xml><![endif]-->";
}

// kTable is built from this string, so the two must stay in one file and in this order for kRow to
// be initialised first.
const std::string kRow = Row("<td>a</td>");
const std::string kTable = Table(kRow);

class StreamingTest : public testing::Test {
protected:
    // The page is always written to the same name, so a later ImportFile of page.htm reads the
    // page that was streamed last.
    KComPtr<host::Workbook> Stream(const std::string& page) { return StreamFile(folder.Write("page.htm", page)); }

    // `content` has a semicolon after each cell and merge.
    void ExpectOnBothRoads(const std::string& page, std::string content) {
        // The helper is called from loops, and the trace names the page in each failure.
        SCOPED_TRACE(page);
        std::ranges::replace(content, ';', '\n');
        const KComPtr<host::Workbook> streamed = Stream(page);
        // A fatal failure leaves just this helper, so the calling loop goes on with its next page.
        ASSERT_TRUE(streamed) << "the streaming road gave up";
        // A page that streams must not raise a false alarm, since that would make the importer
        // abandon work that it can finish.
        EXPECT_FALSE(GiveUpLookahead(Utf8ToWide(folder.Path("page.htm"))).Finish()) << "the lookahead saw a give-up";
        // So short a file stays below the threshold, so this import takes the document road and is
        // an independent witness.
        const KComPtr<host::Workbook> built = ImportFile(folder.Path("page.htm"));
        EXPECT_EQ(ContentOf(*streamed), content);
        EXPECT_EQ(ContentOf(*built), content);
        EXPECT_EQ(JsonWithoutRestarts(*streamed), JsonWithoutRestarts(*built));
    }

    // A comment brings the page to exactly that many bytes.
    KComPtr<host::Workbook> ImportAtSize(const std::string& page, size_t size) {
        // The 7 is the length of the comment's own marks, 4 characters to open and 3 to close. The
        // size must be at least that much more than the page, or the unsigned subtraction wraps
        // around.
        return ImportFile(folder.Write("page.htm", "<!--" + std::string(size - page.size() - 7, ' ') + "-->" + page));
    }

    ScratchFolder folder;
};

TEST_F(StreamingTest, AnOrdinaryPageHasItsTextRecognised) {
    // In the expectations text stands in single quotes, numbers are bare, a formula follows its
    // value, and a cell without content is missing. 007 stays text because of its leading zeros,
    // and a leading apostrophe forces text and disappears. Pieces of one cell are joined before
    // they are read, so a bold 1 followed by 2 is the number 12.
    const std::pair<const char*, const char*> cases[] = {
        {"<td>\n 1,234.5\n</td><td>007</td><td>true</td><td>-3</td>", "A1 1234.5;B1 '007';C1 TRUE;D1 -3;"},
        {"<td>=B1+1</td><td>=2</td><td>'=1+1</td><td>=></td>", "A1 =B1+1;B1 2 =2;C1 '=1+1';D1 '=>';"},
        {"<td style='mso-number-format:\"\\@\"'>12</td><td>12</td>", "A1 '12';B1 12;"},
        {"<th>é <b>b </b>c<script>x()</script></th><td><b>1</b>2</td>", "A1 'é b c';B1 12;"},
        {"<td>\u3000</td><td></td><td x:num=1.25 x:fmla='=A1'>1.3</td>", "C1 1.25;"},
        {"<td>abcdefghé</td><td>12345678.5</td><td>abcdefgh12345678</td>",
         "A1 'abcdefghé';B1 12345678.5;C1 'abcdefgh12345678';"},
    };
    for (const auto& [cells, content] : cases)
        ExpectOnBothRoads(Page(Table(Row(cells))), content);
}

TEST_F(StreamingTest, AnExcelPageDeclaresItsValues) {
    // The table carries x:str, so a cell without a declaration is text even if it looks like a
    // number. A value in x:num wins over the shown text, and an empty x:num reads that text, so
    // 1,200 gives 1200. A value that is no number is kept as text: 1.2.3 appears instead of the d
    // in the cell. An x:fmla without an equals sign gives no formula.
    const std::pair<const char*, const char*> cases[] = {
        {"<td x:num=1.234 x:fmla='=B1'>1.2</td><td x:num>1,200</td><td x:num>3</td>", "A1 1.234 =B1;B1 1200;C1 3;"},
        {"<td x:bool=TRUE>yes</td><td x:err='#N/A'>-</td><td x:str=\"'007\">7</td>", "A1 TRUE;B1 #N/A;C1 '007';"},
        {"<td>12</td><td>=1+1</td><td x:num>many</td>", "A1 '12';B1 '=1+1';C1 'many';"},
        {"<td><span style='mso-spacerun:yes'>&nbsp;&nbsp;</span>a</td>", "A1 '  a';"},
        {"<td x:num='1,234'>a</td><td x:num=' -0.5 '>b</td><td x:num=2e3>c</td><td x:num=1.2.3>d</td>",
         "A1 1234;B1 -0.5;C1 2000;D1 '1.2.3';"},
        {"<td x:num x:fmla='=2'>2</td><td x:fmla=3 x:num=3>3</td><td x:num x:fmla=4>4</td><td x:num=1, x:fmla=1>1</td>",
         "A1 2 =2;B1 3;C1 4;D1 '1,';"},
    };
    for (const auto& [cells, content] : cases)
        ExpectOnBothRoads(ExcelPage(Table(Row(cells), "x:str")), content);
    // Without x:str on the table a plain 12 is a number again, but 12% remains text, and the text
    // format of the class keeps the last 12 as text.
    ExpectOnBothRoads(ExcelPage(Table(Row("<td>12</td><td>12%</td><td class=t>12</td>")),
                                "<style>.t {mso-number-format:'\\@'}</style>"),
                      "A1 12;B1 '12%';C1 '12';");
}

TEST_F(StreamingTest, ALinkedStyleSheetCanKeepANumberText) {
    // The sheet must exist before the page is imported. Its format decides whether 12 is text or a
    // number, so cells cannot be written correctly until the linked file has been read.
    folder.Write("codes.css", ".code {mso-number-format:'\\@'}");
    ExpectOnBothRoads(Page(Table(Row("<td class=code>12</td>")), "<link rel=stylesheet href=codes.css>"), "A1 '12';");
}

TEST_F(StreamingTest, CellsLandWhereTheDocumentRoadPutsThem) {
    // In the first case a and b reach down into row 2, so its one cell lands in C2. In row 3 just
    // b still does, which puts d in A3 and e in C3. A rowspan of 3 counts even where the rows are
    // missing, so the next table starts at A4. A colspan of -1 counts as 1, and a huge one ends at
    // column XFD.
    const std::pair<std::string, const char*> cases[] = {
        {Table(Row("<td rowspan=2>a</td><td rowspan=3>b</td><td colspan=2>c</td>") + kRow +
               Row("<td>d</td><td>e</td>")),
         "A1 'a';A3 'd';B1 'b';C1 'c';C2 'a';C3 'e';A1:A2;B1:B3;C1:D1;"},
        {Table(Row("<td rowspan=3>a</td>")) + "<div>" + kTable + "</div>", "A1 'a';A4 'a';A1:A3;"},
        {Table("<tr></tr><tr><td>a</td><tr><td colspan=-1>b</td></tr>"), "A2 'a';A3 'b';"},
        {Table("<tr><td>a</td>") + Table("<tbody><tr><form><td>b</td></tbody>"), "A1 'a';A2 'b';"},
        {Table(Row("<td colspan=2 style='mso-ignore:colspan'>a</td><td>b</td>")), "A1 'a';C1 'b';"},
        {Table("<tr style='mso-xlrowspan:3'><td></td></tr>" + kRow), "A4 'a';"},
        {Table(Row("<td>a</td><td colspan=2000000000>b</td>")), "A1 'a';B1 'b';B1:XFD1;"},
        {Table(Row("<td><a name=\"RANGE!A1:B2\">a</a></td>")), "A1 'a';"},
        {Table(Row("<td rowspan=2>a</td><th colspan=2>b</th>") + Row("<td>c</td>") + kRow),
         "A1 'a';A3 'a';B1 'b';B2 'c';A1:A2;B1:C1;"},
        {Table(kRow + "<![if supportMisalignedColumns]><tr><td></td></tr><![endif]>") + kTable, "A1 'a';A2 'a';"},
        {"<br>\n<meta name=a /><script>x()</script>" + Table("<col><col><thead>" + kRow + "</thead>"), "A1 'a';"},
    };
    for (const auto& [body, content] : cases)
        ExpectOnBothRoads(Page(body), content);
}

TEST_F(StreamingTest, GoesOnPastWhatChangesNoCell) {
    const std::string fillers[] = {
        "<div id=gap style='clear:both'></div>",
        "<font face=Arial>",
        "<!--gap-->",
    };
    // The table is repeated after each filler, and its second copy must land in A2: a filler that
    // took up a row would move it to A3.
    const std::string table = Table(Row("<td>1</td>"));
    for (const std::string& filler : fillers)
        ExpectOnBothRoads(Page(table + filler + table + "</font>"), "A1 1;A2 1;");
    // Divs that are no cell: a comment is not counted among the children, and a div among them keeps its parent from
    // being one cell.
    for (const char* tail :
         {"<div><!--c--><script>x()</script></div>", "<div><div></div><script>x()</script><meta name=a></div>"})
        ExpectOnBothRoads(Page(table + tail), "A1 1;");
}

TEST_F(StreamingTest, GivesUpRatherThanLoseOrMisplaceAnything) {
    // Each body holds something that streaming would have to drop, move, or correct in cells
    // already written. Giving up is the right answer even where a cleverer reader could cope,
    // because the document road then takes over with nothing lost.
    const std::string bodies[] = {
        "loose text" + kTable,
        "<b>bold</b>" + kTable,
        "<a name=top></a>" + kTable,
        "<span id=a>" + kTable,
        kTable + "<div><br>",
        "<font size=2><br></font>" + kTable,
        "<div><script>a()</script><script>b()</script></div>" + kTable,
        // The document road makes a cell of a division with two children, though neither shows anything.
        kTable + "<div><script>a()</script><script>b()</script></div>",
        "<div><meta name=a><link rel=x href=y></div>",
        // The parser drops a div that the page leaves open at its end with nothing in it, so the one around it holds
        // the two scripts alone. And what a conditional comment holds is a child of the div on the document road.
        kTable + "<div><script>a()</script><script>b()</script><div>",
        "<div>" + Island("a") + "<script>a()</script></div>",
        kTable + "</body></html>appended",
        kTable + "</body></html>" + kTable,
        kTable + "<div><br></div>",
        kTable + "<b>",
        "<table></table>" + kTable,
        kTable + "<table></table>",
        kTable + "<style>td {mso-number-format:'\\@'}</style>",
        // A style sheet reaches the cells before it too, and so does a conditional comment.
        kTable + "<style>td {color:red}</style>" + kTable,
        // The document road sizes the columns of both tables as one.
        Table("<col width=50>" + kRow) + kTable,
        kTable + "<!--[if gte mso 10]><style>td {mso-number-format:'\\@'}</style><![endif]-->" + kTable,
        kTable + Island("<x:ExcelName><x:Name>late</x:Name><x:Formula>=A1</x:Formula></x:ExcelName>"),
        "<table><tr><td>never closed",
        Table("stray" + kRow),
        Table(Row("<td>a</td>stray<td>b</td>")),
        Table(Row("<td>a<td>b")),
        Table(Row("<td>a<br>b</td>")),
        Table(Row("<td><img src=a.png></td>")),
        Table(Row("<td><a name=here>a</a></td>")),
        Table(Row("<td><![CDATA[a]]></td>")),
        Table(Row("<td><span style='mso-number-format:\"\\@\"'>1</span></td>")),
        Table(Row("<td x:fmla='=1' x:arrayrange='A1:A2'>1</td>")),
        Table(Row("<td colspan=2 rowspan=2>a</td>")),
        Table("<tr colspan=2><td>a</td></tr>"),
        Table(Row("<td>a</td><td rowspan=2>b</td>") + Row("<td colspan=2>c</td>")),
        Table(Row("<td>a</td><td>" + kTable + "</td>")),
        Table(Row("<td>" + Table(Row("<td>a</td><td>b</td>") + kRow) + "</td>")) + kTable,
        Table(Row("<td rowspan=2000000000>a</td>")),
        Table(kRow + Row("<td>" + kTable + "</td>")),
        Table(Row("<td>a" + kTable + "</td>")),
        Table(Row("<td>" + Table(Row("<td colspan=2>a</td>")) + "</td>")),
        Table(Row("<td>" + Table(Row("<td>" + kTable + "</td>")) + "</td>")),
        Table("<![if !excel]>" + kRow + "<![endif]>"),
        kTable + Table(kRow, "x:str"),
        Table(Row(Island("<td>a</td>"))),
        kTable + "<title><![if !vml]></title>",
        "<!--[if gte vml 1]><v:rect/><![endif]-->" + kTable,
        "<!--[if gte mso 9]><p>for Office</p><![endif]-->" + kTable,
    };
    // The closing tags are left off because some of the bodies bring their own and add content
    // after them. The Excel namespace lets the x: attributes in the bodies have their meaning.
    for (const std::string& body : bodies)
        EXPECT_FALSE(Stream("<html xmlns:x='urn:schemas-microsoft-com:office:excel'><body>" + body)) << body;
}

// What the page alone decides, the lookahead finds; what it finds, the importer gives up on. The importer then gives
// up at once.
TEST_F(StreamingTest, TheLookaheadFindsOnlyWhatMakesTheImporterGiveUp) {
    // A cell counts as a find when it spans both ways, with each span above 1. A colspan of 1, or
    // a rowspan of 0 beside a colspan of 2, is therefore no reason to give up.
    const struct {
        std::string body;
        // Whether the lookahead must report the page. False says nothing about the importer, which
        // may still give up for a reason that needs the context.
        bool isFound;
    } cases[] = {
        {Table(Row("<td>a</td><td colspan=2 rowspan=3>b</td>")), true},
        {Table(Row("<td><img src=a.png></td>")), true},
        {Table(Row("<td><![CDATA[a]]></td>")), true},
        {Table("<tr colspan=2><td>a</td></tr>"), true},
        {kTable + "<p>a</p>", true},
        // Given up on too, but for what stands around them.
        {Table(Row("<td>a<br>b</td>")), false},
        {Table(Row("<td>a</td><td>" + kTable + "</td>")), false},
        // Not given up on.
        {Table(Row("<td rowspan=2 colspan=1>a</td>") + kRow), false},
        {Table(Row("<td colspan=2 rowspan=0>a</td>")), false},
        {Table(Row("<td colspan=2>a</td>")), false},
    };
    for (const auto& [body, isFound] : cases) {
        const std::string page = Page(body);
        SCOPED_TRACE(page);
        const KComPtr<host::Workbook> streamed = Stream(page);
        EXPECT_EQ(GiveUpLookahead(Utf8ToWide(folder.Path("page.htm"))).Finish(), isFound);
        // The implication runs one way: a find must mean that the importer gives up, while no find
        // promises nothing. That is why the middle group of cases has no expectation for the
        // streamed result.
        if (isFound) {
            EXPECT_FALSE(streamed);
        }
    }

    // This page streams without trouble, so a missing workbook in the second round can come from
    // the flag alone.
    const std::string page = folder.Write("page.htm", Page(kTable));
    for (const bool givesUp : {false, true}) {
        const std::atomic<bool> lookahead = givesUp;
        EXPECT_EQ(static_cast<bool>(StreamFile(page, &lookahead)), !givesUp);
    }
}

// The lookahead only helps: a file that it cannot read leaves the importer to read on alone, a page in another code
// page it decodes as it reads, and one that is told to stop does so within the longest text.
TEST_F(StreamingTest, TheLookaheadLeavesTheImporterAloneWhereItCannotHelp) {
    const std::string givesUp = Page(Table(Row("<td colspan=2 rowspan=3>b</td>")));
    {
        // An unreadable file reports no find, just as a harmless one does; HasFailed is what tells
        // the two apart.
        GiveUpLookahead missing(Utf8ToWide(folder.Path("missing.htm")));
        EXPECT_FALSE(missing.Finish());
        EXPECT_TRUE(missing.HasFailed());
    }
    // The byte E9 followed by a space is not valid UTF-8, so the lookahead has to heed the
    // declared charset to get past the comment and reach the cell that it should find.
    for (const std::string charset : {"windows-1252", "shift_jis"}) {
        GiveUpLookahead lookahead(
            Utf8ToWide(folder.Write("page.htm", "<meta http-equiv=Content-Type content='text/html; charset=" + charset +
                                                    "'>" + "<!-- \xE9 -->" + givesUp)));
        EXPECT_TRUE(lookahead.Finish()) << charset;
        EXPECT_FALSE(lookahead.HasFailed()) << charset;
        // The file is read completely before Stream writes the same bytes back to the same name.
        EXPECT_FALSE(Stream(ReadFile(folder.Path("page.htm")))) << charset;
    }

    // A comment of 128 MB is one event of the parse.
    const std::string path = folder.Write("page.htm", "<!--" + std::string(128 << 20, ' ') + "-->" + givesUp);
    // The time of a full scan serves as the measure, so the limits below scale with the speed of
    // the machine.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(GiveUpLookahead(Utf8ToWide(path)).Finish());
    const auto whole = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    {
        // Leaving the block destroys the lookahead while it is still busy with the long comment.
        // The destructor has to interrupt it there, because there is no later event of the parse
        // at which it could notice the request in time.
        const GiveUpLookahead stopped(Utf8ToWide(path));
        // A twentieth of the full time lets the scan get under way but leaves it far from its end.
        std::this_thread::sleep_for(whole / 20);
    }
    // Half of the full time leaves a wide margin over the twentieth spent asleep, yet a destructor
    // that waited for the whole scan would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, whole / 2);
}

TEST_F(StreamingTest, StopsWritingAtTheEdgesOfTheSheet) {
    // A sheet has 16384 columns. The first cell covers 16383 of them, A to XFC, so b gets the last
    // one, XFD, and the third cell has no place and is dropped. The first col likewise uses up all
    // columns, so the width of 5 applies to none.
    const std::string page = Page(Table("<col span=2000000000 width=1e30><col width=5>" +
                                        Row("<td colspan=16383>a</td><td>b</td><td>lost</td>")));
    const auto book = Stream(page);
    ASSERT_TRUE(book);
    EXPECT_EQ(ContentOf(*book), "A1 'a'\nXFD1 'b'\nA1:XFC1\n");
    // The width of 1e30 is held at the largest size instead of overflowing.
    EXPECT_EQ(book->SheetAt(0)->ColumnWidth(host::kColumnCount - 1), host::kLargestLineSize);
    EXPECT_EQ(JsonWithoutRestarts(*book), JsonWithoutRestarts(*ImportFile(folder.Path("page.htm"))));
}

TEST_F(StreamingTest, RowsAndColumnsTakeTheirSizesButNoPercentage) {
    // The first two col elements cover columns 0 to 3, so the sized ones are 4 and 5. Sizes are in
    // twips: 30pt is 600, and 80 pixels are 60pt or 1200. The row height of 20 pixels is 15pt or
    // 300. Percentages leave the default size in place.
    const auto book =
        Stream(Page(Table("<col span=2 width='50%'><col span=2><col style='width:30pt'><col width=80>"
                          "<tr height=20><td></td></tr><tr style='height:10%'><td></td></tr>")));
    ASSERT_TRUE(book);
    const host::Sheet& sheet = *book->SheetAt(0);
    EXPECT_EQ(sheet.ColumnWidth(0), host::kDefaultColumnWidth);
    EXPECT_EQ(sheet.ColumnWidth(4), 600);
    EXPECT_EQ(sheet.ColumnWidth(5), 1200);
    EXPECT_EQ(sheet.RowHeight(0), 300);
    EXPECT_EQ(sheet.RowHeight(1), host::kDefaultRowHeight);
}

// The head is the document road's to read, so that the book has all that it says, and the cells follow it.
TEST_F(StreamingTest, TheHeadGivesTheBookAllItsSettings) {
    // These heads hold a stray end tag, settings outside a worksheet, a worksheet without a name,
    // a data validation, and styles that inherit from one another. No results are written down for
    // them: whatever the document road makes of a head is what streaming has to match.
    const std::string heads[] = {
        Island("<x:FreezePanes/><x:Name>no</x:Name></x:Stray>"
               "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>a/b</x:Name><x:WorksheetOptions>"
               "<x:FreezePanes/><x:SplitHorizontal>1</x:SplitHorizontal><x:TopRowBottomPane>1</x:TopRowBottomPane>"
               "</x:WorksheetOptions></x:ExcelWorksheet><x:ExcelWorksheet><x:Name>A_B</x:Name></x:ExcelWorksheet>"
               "</x:ExcelWorksheets></x:ExcelWorkbook>"),
        Island("<x:ExcelWorksheet></x:ExcelWorksheet>"),
        Island("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Checked</x:Name><x:DataValidation>"
               "<x:Range>A1:A9</x:Range><x:Type>Whole</x:Type><x:Min>1</x:Min></x:DataValidation>"
               "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"),
        "<style>.style0 {font-family:Verdana; mso-style-name:Normal} .xl24 {mso-style-parent:style0; color:#1F497D}"
        " td {mso-style-parent:style0}</style>",
    };
    for (const std::string& head : heads) {
        // The body uses the class that the last head defines, and nests a span in bold text, so
        // that the styles from the head show up in cells and not just in the book.
        const std::string page = ExcelPage(Table(Row("<td class=xl24>a</td><td><b>a<span>b</span></b></td>")), head);
        SCOPED_TRACE(page);
        const auto book = Stream(page);
        ASSERT_TRUE(book) << "the streaming road gave up";
        EXPECT_EQ(JsonWithoutRestarts(*book), JsonWithoutRestarts(*ImportFile(folder.Path("page.htm"))));
    }
}

TEST_F(StreamingTest, TheSelectionGrowsToTheMergedAreaThatItMeets) {
    // The active row and column count from zero, so 1 and 1 mean B2. That cell begins the merged
    // area B2:D2, which becomes known when the rows are read, after the head with this setting.
    // The selection therefore has to be widened after the cells are in.
    const std::string pane =
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>3</x:Number>"
        "<x:ActiveRow>1</x:ActiveRow><x:ActiveCol>1</x:ActiveCol></x:Pane></x:Panes>"
        "</x:WorksheetOptions>";
    const std::string page = ExcelPage(Table(kRow + Row("<td>a</td><td colspan=3>merged</td>")),
                                       Island("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Picked"
                                              "</x:Name>" +
                                              pane + "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"));
    const auto book = Stream(page);
    ASSERT_TRUE(book);
    EXPECT_THAT(ToJson(*book), HasSubstr(R"("active_cell": "B2", "selection": "B2:D2")"));
    EXPECT_EQ(JsonWithoutRestarts(*book), JsonWithoutRestarts(*ImportFile(folder.Path("page.htm"))));
}

TEST_F(StreamingTest, OnlyAFileAboveTheThresholdStreamsAndAGiveUpLeavesOneCleanSheet) {
    const std::string page = Page(Table(Row("<td>a</td>") + Row("<td><i>b</i></td>")));
    // At exactly the threshold the file is not streamed. The same page with one more byte is
    // streamed and given up on, which counts one restart, so the zero here means that streaming
    // was not even tried.
    EXPECT_EQ(ImportAtSize(page, kStreamingThreshold)->Restarts(), 0);

    const auto restarted = ImportAtSize(page, kStreamingThreshold + 1);
    EXPECT_EQ(restarted->Restarts(), 1);
    // The abandoned attempt may have written cells already, and the second one must not leave them
    // behind or put its own into a second sheet.
    EXPECT_EQ(restarted->Sheets().size(), 1u);
    EXPECT_THAT(CellTexts(*restarted), ElementsAre(Pair("A1", "'a'"), Pair("A2", "'b'")));
}

TEST_F(StreamingTest, TheMarkerFileMakesTheImportSayThatItStreamed) {
    folder.Write("c/4F7A2B91D06E35C8F1A94B2E7D603C5F", "");
    // The variable belongs to the whole process, so it is set around this one import and removed
    // before the check, lest later tests see the marker too.
    setenv("OV_DRIVE_C", folder.Path("c").c_str(), 1);
    testing::internal::CaptureStderr();
    // One byte above the threshold makes the file take the streaming road, and the page itself
    // gives no reason to leave it.
    ImportAtSize(Page(kTable), kStreamingThreshold + 1);
    unsetenv("OV_DRIVE_C");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("新流程完毕!"));
}

// A report as a spreadsheet saves it, holding every kind of content that a page may give a sheet.
std::string Report(int rows) {
    std::string page = R"(<html xmlns:o="urn:schemas-microsoft-com:office:office"
xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns="http://www.w3.org/TR/REC-html40">
<head>
<meta http-equiv=Content-Type content="text/html; charset=utf-8">
<style>
<!--table {mso-displayed-decimal-separator:"\\."; mso-displayed-thousand-separator:"\\,";}
@page {margin:.75in .7in .75in .7in; mso-header-margin:.3in; mso-footer-margin:.3in; mso-page-orientation:landscape;}
.font5 {color:#1F497D; font-size:8.0pt; font-weight:700; font-family:Calibri;}
tr {mso-height-source:auto;}
col {mso-width-source:auto;}
.style0 {mso-number-format:General; text-align:general; vertical-align:bottom; white-space:nowrap; color:windowtext;
 font-size:11.0pt; font-family:Calibri, sans-serif; border:none; mso-protection:locked visible; mso-style-name:Normal;
 mso-style-id:0;}
.style43 {color:blue; text-decoration:underline; mso-style-name:Hyperlink; mso-style-id:8;}
td {mso-style-parent:style0; color:windowtext; font-size:11.0pt; font-family:Calibri, sans-serif;
 mso-number-format:General; text-align:general; vertical-align:bottom; border:none; white-space:nowrap;}
.xl65 {mso-style-parent:style0; font-weight:700; text-align:center; vertical-align:middle; background:#DCE6F1;
 mso-pattern:black none; border-bottom:1.0pt solid windowtext; white-space:normal;}
.xl66 {mso-style-parent:style0; color:#1F497D; mso-number-format:"\\#\\,\\#\\#0\\.00"; text-align:right;}
.xl67 {mso-style-parent:style0; mso-number-format:"Short Date"; text-align:left; mso-protection:unlocked visible;}
.xl68 {mso-style-parent:style43; color:blue; text-decoration:underline; text-underline-style:single;}
.xl69 {mso-style-parent:style0; text-align:left; vertical-align:top; white-space:normal; border-left:.5pt dotted #7F7F7F;
 padding-left:12px; mso-char-indent-count:1;}
.xl70 {mso-style-parent:style0; font-weight:700; border-top:1.5pt double windowtext; background:#FFC000;
 mso-pattern:black none;}
-->
</style>
<!--[if gte mso 9]><xml>
 <o:OfficeDocumentSettings><o:Colors><o:Color><o:Index>20</o:Index><o:RGB>#DCE6F1</o:RGB></o:Color></o:Colors>
 </o:OfficeDocumentSettings>
 <x:ExcelWorkbook>
  <x:ExcelWorksheets>
   <x:ExcelWorksheet>
    <x:Name>Ledger</x:Name>
    <x:WorksheetOptions>
     <x:DefaultRowHeight>300</x:DefaultRowHeight>
     <x:Print><x:ValidPrinterInfo/><x:PaperSizeIndex>9</x:PaperSizeIndex><x:Scale>85</x:Scale></x:Print>
     <x:Selected/>
     <x:FreezePanes/><x:FrozenNoSplit/><x:SplitHorizontal>1</x:SplitHorizontal><x:TopRowBottomPane>1</x:TopRowBottomPane>
     <x:ActivePane>2</x:ActivePane>
     <x:Panes><x:Pane><x:Number>3</x:Number></x:Pane><x:Pane><x:Number>2</x:Number><x:ActiveRow>4</x:ActiveRow>
      <x:RangeSelection>$A$5:$C$5</x:RangeSelection></x:Pane></x:Panes>
     <x:ProtectContents>True</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>
    </x:WorksheetOptions>
    <x:ConditionalFormatting><x:Range>C2:C9</x:Range>
     <x:Condition><x:Qualifier>Greater</x:Qualifier><x:Value1>500</x:Value1><x:Format Style='color:red'/></x:Condition>
    </x:ConditionalFormatting>
   </x:ExcelWorksheet>
  </x:ExcelWorksheets>
  <x:WindowHeight>8000</x:WindowHeight><x:WindowWidth>15000</x:WindowWidth><x:WindowTopX>240</x:WindowTopX>
  <x:WindowTopY>120</x:WindowTopY><x:ProtectStructure>False</x:ProtectStructure>
 </x:ExcelWorkbook>
 <x:ExcelName><x:Name>_FilterDatabase</x:Name><x:Hidden/><x:SheetIndex>1</x:SheetIndex>
  <x:Formula>=Ledger!$A$1:$E$9</x:Formula></x:ExcelName>
 <x:ExcelName><x:Name>Print_Titles</x:Name><x:SheetIndex>1</x:SheetIndex><x:Formula>=Ledger!$1:$1</x:Formula></x:ExcelName>
 <x:ExcelName><x:Name>Amounts</x:Name><x:Formula>=Ledger!$C:$C</x:Formula></x:ExcelName>
</xml><![endif]-->
</head>
<body link=blue vlink=purple>
<table border=0 cellpadding=0 cellspacing=0 width=600 style='border-collapse:collapse;table-layout:fixed;width:450pt'>
<col width=64 style='width:48pt'>
<col width=131 style='mso-width-source:userset;mso-width-alt:4790;width:98pt'>
<col width=93 span=2 style='mso-width-source:userset;mso-width-alt:3401;width:70pt'>
<col width=0 style='display:none;mso-width-source:userset;mso-width-alt:1024'>
<col width=219 style='mso-width-source:userset;mso-width-alt:8009;width:164pt; mso-outline-level:1'>
<tr height=40 style='height:30.0pt'>
 <td height=40 class=xl65 width=64 style='height:30.0pt;width:48pt' x:autofilter="all" x:autofilterrange="$A$1:$E$9">Line</td>
 <td class=xl65 width=131 style='width:98pt' x:autofilter="all">Account</td>
 <td class=xl65 width=93 style='width:70pt' x:autofilter="all">Amount</td>
 <td class=xl65 width=93 style='width:70pt' x:autofilter="all">Booked</td>
 <td class=xl65 width=0 x:autofilter="all">Code</td>
 <td class=xl65 width=219 style='width:164pt'>Memo</td>
</tr>
)";
    // Counting starts at 2 because the heading is row 1. The rows added after every ninth entry
    // shift those below, so the number is a label and not always the row of the sheet.
    for (int r = 2; r < rows + 2; ++r) {
        const std::string n = std::to_string(r);
        const std::string hidden = r % 11 == 0 ? " style='display:none'" : " style='height:15.0pt'";
        // The outline level wins over hiding: entry 55 is divisible by both 5 and 11 and gets the
        // level but stays visible.
        const std::string outline = r % 5 == 0 ? " style='mso-outline-level:1;height:15.0pt'" : hidden;
        std::string memo;
        // The remainder by 6 rotates through the memo cells: a web link, a run with a font class,
        // runs of mixed size, a link within the book, a merged cell, and one aligned by
        // attributes.
        switch (r % 6) {
        case 0:
            memo = "<td class=xl68><a href=\"https://example.org/ledger/" + n + "\">entry " + n + "</a></td>";
            break;
        case 1:
            memo = "<td class=xl69>paid <font class=\"font5\">" + n + "</font> late</td>";
            break;
        case 2:
            memo =
                "<td class=xl69><span style='font-weight:bold'>x</span>y <font size=1>s</font><font "
                "size=+1>b</font></td>";
            break;
        case 3:
            memo =
                "<td class=xl69 style='color:#1F497D;text-align:center'><a href=\"#Ledger!A" + n + "\">back</a></td>";
            break;
        case 4:
            memo = "<td colspan=2 class=xl70>merged " + n + "</td>";
            break;
        default:
            memo = "<td align=center valign=top class=xl69>plain</td>";
        }
        // The shown text and the declared value differ on purpose. Entry 2 shows 74.50 with the
        // value 74.5, and the word date with the value 40002, so a road that read the text where
        // it should read the attribute would be noticed.
        page += " <tr height=20" + outline + ">\n  <td height=20 align=right style='height:15.0pt' x:num>" +
                std::to_string(r - 1) + "</td>\n  <td>Account " + n + "</td>\n  <td class=xl66 x:num=\"" +
                std::to_string(r * 37 % 1000) + ".5\">" + std::to_string(r * 37 % 1000) +
                ".50</td>\n  <td class=xl67 x:num=\"" + std::to_string(40000 + r) + "\">date</td>\n";
        // The merged memo covers two columns, so this cell is left out there and the row still
        // spans six columns.
        if (r % 6 != 4)
            page += "  <td x:str>code</td>\n";
        page += "  " + memo + "\n </tr>\n";
        // The total spans 2 + 1 + 3 = 6 columns. The cell after it reaches one row further down,
        // so the next entry finds column A taken and begins in column B.
        if (r % 9 == 0)
            page += " <tr height=20 style='height:15.0pt'>\n  <td colspan=2 class=xl70>Total " + n +
                    "</td>\n  <td class=xl70 x:num x:fmla=\"=SUM(C2:C" + n +
                    ")\">0</td>\n  <td colspan=3 class=xl70 "
                    "style='mso-ignore:colspan'></td>\n </tr>\n <tr><td rowspan=2 class=xl70>after</td></tr>\n";
    }
    return page + "</table>\n</body>\n</html>\n";
}

// Copies the test pages, with what they refer to, and pads the copy of one.
std::string PaddedCopy(const std::string& page, const ScratchFolder& folder) {
    // The whole tree is copied because pages refer to other files by relative paths. The padded
    // page then replaces its own copy, and those paths still lead somewhere.
    std::filesystem::copy(SourcePath("tests/pages"), folder.Path("pages"), std::filesystem::copy_options::recursive);
    return folder.Write("pages/" + page, PaddedPastStreamingThreshold(ReadFile(SourcePath("tests/pages/" + page))));
}

TEST(BothRoads, GiveTheSameWorkbookForEveryTestPage) {
    for (const std::string& page : ListTree(SourcePath("tests/pages"))) {
        // Pages below a _files folder are parts of a saved page and are reached through it, not
        // imported on their own.
        if (!page.ends_with(".htm") || page.find("_files/") != std::string::npos)
            continue;
        // A new folder for each page keeps the padded copies of earlier ones out of the
        // comparison.
        const ScratchFolder folder;
        const std::string padded = PaddedCopy(page, folder);
        // Some pages may be given up on and restarted, which is allowed here. What counts is that
        // a page gives the same workbook whether it is long enough to stream or not.
        EXPECT_EQ(JsonWithoutRestarts(*ImportFile(padded)),
                  JsonWithoutRestarts(*ImportFile(SourcePath("tests/pages/" + page))))
            << page;
    }
}

TEST(BothRoads, GiveTheSameWorkbookForGeneratedPages) {
    const std::string pages[] = {
        Report(60),
        ExcelPage(kTable, Island("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Bare</x:Name>"
                                 "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>")),
        Page(Table(Row("<td>a</td><td>1</td><td>2%</td>") + Row("<td align=center>b</td><td><b>c</b></td>"))),
        // A hole after a cell whose text implies a number format, and the cells of a merged area whose first cell's
        // text does, take the format that the cell had before its text was read.
        Page(Table(Row("<td>1</td><th>2%</th><td rowspan=2>6</td>") + Row("<th>2%</th>") +
                   Row("<td colspan=2>5%</td><td>x</td>"))),
        // A cell that declares its value stays a cell of the sheet even when it shows nothing, in its column's
        // format when the column has a class and the cell none of its own.
        ExcelPage(Table(Row("<td x:num></td><td x:str></td><td x:bool></td><td x:err></td><td>b</td>") +
                            Row("<td x:num=\"\"></td><td x:str=\"\"></td><td></td><td x:num>1</td>"),
                        "x:str")),
        ExcelPage(Table("<col class=xl25><col span=2 class=xl26>" +
                        Row("<td x:num></td><td class=xl26 x:num></td><td class=xl24 x:num></td><td>b</td>") +
                        "<tr class=xl24><td class=xl24 x:num></td><td x:num></td><td></td></tr>"),
                  "<style>.xl24 {font-weight:700} .xl25 {color:red} .xl26 {font-style:italic}</style>"),
        // A formula written as its own value stands for what the host works out for it: a constant's value, none for
        // a reference or an expression.
        Page(Table(Row("<td>=1+1</td><td>=A1</td><td>=TRUE</td><td>=#N/A</td><td>= 7</td><td>=\"x\"</td>"))),
        ExcelPage(Table(Row("<td x:fmla='=A1'>=A1</td><td x:fmla='=2+3'>=2+3</td><td x:fmla='=12%'>=12%</td>"
                            "<td x:num x:fmla='=7'>=7</td><td x:str x:fmla='=\"a\"'>=\"a\"</td>"))),
        // An empty class names none: the empty cells of a formatted row that carry one leave the row's format as
        // classless ones do, and so do the holes after them.
        ExcelPage(Table("<tr class=xl24><td class=\"\">a</td><td class=\"\"></td><td class=xl25></td></tr>"
                        "<tr class=xl24><td x:num>1</td><td class=''></td><td class=''></td></tr>"
                        "<tr class=xl24><td class=\"\">b</td></tr>"),
                  "<style>.xl24 {font-weight:700} .xl25 {color:red}</style>"),
        // A body's columns come from its table only when that table is all that it holds: those of a later table
        // size nothing, and the sheet still fits its columns and rows.
        Page(kTable + Table("<col width=20>" + kRow)),
        Page(kTable + Table("<col width=20 style='display:none'>" + kRow)),
        Page(kTable + Table("<colgroup><col width=20></colgroup>" + kRow)),
        Page(kTable + Table("<col style='width:200px'><col span=5 width=20>" + kRow)),
        Page(kTable + kTable + Table("<col width=20>" + Row("<td width=300>b</td>"))),
        // A content tag in a comment before any element of the page, and no table: the head is all there is. And an
        // island before any element, which must stay where it is.
        "<!--[if gte mso 9]><xml><td>--><tr></tr>",
        Island("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet/><x:ExcelWorksheet/></x:ExcelWorksheets>"
               "</x:ExcelWorkbook>") +
            kTable,
    };
    for (const std::string& page : pages) {
        const ScratchFolder folder;
        // The padded and the plain page have the same file name in different folders, so a
        // difference between the workbooks cannot stem from the name.
        const KComPtr<host::Workbook> padded =
            ImportFile(folder.Write("big/page.htm", PaddedPastStreamingThreshold(page)));
        // Without this check a page that was given up on would pass, since the document road would
        // be compared with itself.
        EXPECT_EQ(padded->Restarts(), 0) << "the streaming road gave up on " << page.substr(0, 200);
        EXPECT_EQ(JsonWithoutRestarts(*padded), JsonWithoutRestarts(*ImportFile(folder.Write("page.htm", page))))
            << page;
    }
}

// The list or object that follows the first field of that name, as the JSON of a workbook spells it.
std::string FieldOf(const std::string& json, std::string_view name) {
    const size_t field = json.find("\"" + std::string(name) + "\": ");
    if (field == std::string::npos)
        return {};
    // Beyond the name itself the key has four characters: two quotes, a colon and a space. For
    // formats the value thus begins 11 characters after the key does.
    const size_t start = field + name.size() + 4;
    int depth = 0;
    bool inText = false;
    for (size_t at = start; at < json.size(); ++at) {
        const char c = json[at];
        if (inText) {
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the text. Brackets inside texts are not counted either, which cell contents could
            // otherwise unbalance.
            at += c == '\\';
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            // The depth is back at zero, so this bracket closes the value that began at the start;
            // it is included in the result.
            return json.substr(start, at + 1 - start);
        }
    }
    // Reached when no bracket brings the depth back to zero; the remainder of the JSON is returned
    // then.
    return json.substr(start);
}

// 20,000 rows of ten formatted cells, with links and merged cells, as the filter saves it and reads it back.
TEST(BothRoads, AStreamedWorkbookSavedAndOpenedAgainKeepsItsCellsFormatsMergesAndLinks) {
    std::string rows;
    for (int r = 1; r <= 20000; ++r) {
        const std::string n = std::to_string(r);
        rows += "<tr><td class=a x:num>" + n + "</td><td class=b>item " + n + "</td><td class=c x:num=\"" + n +
                ".25\">" + n + ".25</td><td class=d>" +
                (r % 7 == 0 ? "<a href=\"https://example.org/" + n + "\">link</a>" : "plain") + "</td>";
        // Every fiftieth row has one merged cell in place of two single ones, and so holds 9 cells
        // instead of 10.
        rows += r % 50 == 0 ? "<td colspan=2 class=e>merged</td>" : "<td class=e>e</td><td x:num>-" + n + "</td>";
        rows += "<td class=a>f</td><td class=b x:num>0</td><td class=c>h</td><td class=d x:num>1</td></tr>\n";
    }
    const std::string page =
        ExcelPage("<table x:str>" + rows + "</table>",
                  "<meta charset=utf-8><style>.a {font-weight:700; text-align:center} .b {color:#FF0000; "
                  "background:yellow; mso-pattern:auto none} .c {mso-number-format:\"0\\.00\"; border:.5pt solid "
                  "black} .d {font-style:italic; vertical-align:top; white-space:normal} .e {text-align:right; "
                  "font-family:Verdana}</style>");
    const ScratchFolder folder;
    const KComPtr<host::Workbook> first = ImportFile(folder.Write("book.htm", page));
    host::SaveBookToFile(LinkedFilter(), *first, folder.Path("saved.htm"));
    const KComPtr<host::Workbook> again = ImportFile(folder.Path("saved.htm"));
    EXPECT_EQ(first->Restarts(), 0);
    // The saved file has to stream as well, so what the filter writes must contain nothing that
    // the streaming road gives up on.
    EXPECT_EQ(again->Restarts(), 0);

    const std::string before = ToJson(*first), after = ToJson(*again);
    // The strings are compared inside EXPECT_TRUE so that a failure prints the name of the field
    // and not the full JSON of 20,000 rows.
    for (const char* field : {"formats", "cells", "merges", "hyperlinks"})
        EXPECT_TRUE(FieldOf(before, field) == FieldOf(after, field)) << field << " differ";
    // 20,000 rows of 10 cells make 200,000, less one for each of the 400 rows with a merged cell.
    // This guards against two workbooks that agree because both lack cells.
    EXPECT_EQ(CellTexts(*first).size(), 200000u - 400u);
}

}  // namespace
