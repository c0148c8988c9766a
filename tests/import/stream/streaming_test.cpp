#include <gmock/gmock.h>

#include <cstdlib>

#include "frame/entry/streaming_import.h"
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

std::string Page(const std::string& body, const std::string& head = "") {
    return "<html><head>" + head + "</head><body>\n" + body + "\n</body></html>";
}

std::string ExcelPage(const std::string& body, const std::string& head = "") {
    return "<html xmlns:x='urn:schemas-microsoft-com:office:excel'><head>" + head + "</head><body>" + body +
           "</body></html>";
}

std::string Island(const std::string& xml) {
    return "<!--[if gte mso 9]><xml>" + xml + "</xml><![endif]-->";
}

const std::string kRow = Row("<td>a</td>");
const std::string kTable = Table(kRow);

class StreamingTest : public testing::Test {
protected:
    KComPtr<host::Workbook> Stream(const std::string& page) { return StreamFile(folder.Write("page.htm", page)); }

    // `content` has a semicolon after each cell and merge.
    void ExpectOnBothRoads(const std::string& page, std::string content) {
        SCOPED_TRACE(page);
        std::ranges::replace(content, ';', '\n');
        const KComPtr<host::Workbook> streamed = Stream(page);
        ASSERT_TRUE(streamed) << "the streaming road gave up";
        EXPECT_EQ(ContentOf(*streamed), content);
        EXPECT_EQ(ContentOf(*ImportFile(folder.Path("page.htm"))), content);
    }

    // A comment brings the page to exactly that many bytes.
    KComPtr<host::Workbook> ImportAtSize(const std::string& page, size_t size) {
        return ImportFile(folder.Write("page.htm", "<!--" + std::string(size - page.size() - 7, ' ') + "-->" + page));
    }

    ScratchFolder folder;
};

TEST_F(StreamingTest, AnOrdinaryPageHasItsTextRecognised) {
    const std::pair<const char*, const char*> cases[] = {
        {"<td>\n 1,234.5\n</td><td>007</td><td>true</td><td>-3</td>", "A1 1234.5;B1 '007';C1 TRUE;D1 -3;"},
        {"<td>=B1+1</td><td>=2</td><td>'=1+1</td><td>=></td>", "A1 =B1+1;B1 2 =2;C1 '=1+1';D1 '=>';"},
        {"<td style='mso-number-format:\"\\@\"'>12</td><td>12</td>", "A1 '12';B1 12;"},
        {"<th>é <b>b </b>c<script>x()</script></th><td><b>1</b>2</td>", "A1 'é b c';B1 12;"},
        {"<td>\u3000</td><td></td><td x:num=1.25 x:fmla='=A1'>1.3</td>", "C1 1.25;"},
    };
    for (const auto& [cells, content] : cases)
        ExpectOnBothRoads(Page(Table(Row(cells))), content);
}

TEST_F(StreamingTest, AnExcelPageDeclaresItsValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"<td x:num=1.234 x:fmla='=B1'>1.2</td><td x:num>1,200</td><td x:num>3</td>", "A1 1.234 =B1;B1 1200;C1 3;"},
        {"<td x:bool=TRUE>yes</td><td x:err='#N/A'>-</td><td x:str=\"'007\">7</td>", "A1 TRUE;B1 #N/A;C1 '007';"},
        {"<td>12</td><td>=1+1</td><td x:num>many</td>", "A1 '12';B1 '=1+1';C1 'many';"},
        {"<td><span style='mso-spacerun:yes'>&nbsp;&nbsp;</span>a</td>", "A1 '  a';"},
    };
    for (const auto& [cells, content] : cases)
        ExpectOnBothRoads(ExcelPage(Table(Row(cells), "x:str")), content);
    ExpectOnBothRoads(ExcelPage(Table(Row("<td>12</td><td>12%</td><td class=t>12</td>")),
                                "<style>.t {mso-number-format:'\\@'}</style>"),
                      "A1 12;B1 '12%';C1 '12';");
}

TEST_F(StreamingTest, ALinkedStyleSheetCanKeepANumberText) {
    folder.Write("codes.css", ".code {mso-number-format:'\\@'}");
    ExpectOnBothRoads(Page(Table(Row("<td class=code>12</td>")), "<link rel=stylesheet href=codes.css>"), "A1 '12';");
}

TEST_F(StreamingTest, CellsLandWhereTheDocumentRoadPutsThem) {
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
        {Table(Row("<td>" + Table(Row("<td>a</td><td>b</td>") + kRow) + "</td>")) + kTable,
         "A1 'a';A2 'a';A3 'a';B1 'b';"},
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
        "<style>td {color:red}</style>",
        "<!--[if gte mso 10]><style>td {mso-number-format:'\\@'}</style><![endif]-->",
    };
    const std::string table = Table(Row("<td>1</td>"));
    for (const std::string& filler : fillers)
        ExpectOnBothRoads(Page(table + filler + table + "</font>"), "A1 1;A2 1;");
}

TEST_F(StreamingTest, GivesUpRatherThanLoseOrMisplaceAnything) {
    const std::string bodies[] = {
        "loose text" + kTable,
        "<b>bold</b>" + kTable,
        "<a name=top></a>" + kTable,
        "<span id=a>" + kTable,
        kTable + "<div><br>",
        "<font size=2><br></font>" + kTable,
        "<div><script>a()</script><script>b()</script></div>" + kTable,
        kTable + "</body></html>appended",
        kTable + "</body></html>" + kTable,
        kTable + "<div><br></div>",
        "<table></table>" + kTable,
        kTable + "<style>td {mso-number-format:'\\@'}</style>",
        "<table><tr><td>never closed",
        Table("stray" + kRow),
        Table(Row("<td>a</td>stray<td>b</td>")),
        Table(Row("<td>a<td>b")),
        Table(Row("<td>a<br>b</td>")),
        Table(Row("<td><img src=a.png></td>")),
        Table(Row("<td><b>a<span>b</span></b></td>")),
        Table(Row("<td><![CDATA[a]]></td>")),
        Table(Row("<td><span style='mso-number-format:\"\\@\"'>1</span></td>")),
        Table(Row("<td x:fmla='=1' x:arrayrange='A1:A2'>1</td>")),
        Table(Row("<td colspan=2 rowspan=2>a</td>")),
        Table(Row("<th colspan=2>a</th>")),
        Table("<tr colspan=2><td>a</td></tr>"),
        Table(Row("<td>a</td><td rowspan=2>b</td>") + Row("<td colspan=2>c</td>")),
        Table(Row("<td>a</td><td>" + kTable + "</td>")),
        Table(kRow + Row("<td>" + kTable + "</td>")),
        Table(Row("<td>a" + kTable + "</td>")),
        Table(Row("<td>" + Table(Row("<td colspan=2>a</td>")) + "</td>")),
        Table(Row("<td>" + Table(Row("<td>" + kTable + "</td>")) + "</td>")),
        Table("<![if !excel]>" + kRow + "<![endif]>"),
        kTable + Table(kRow, "x:str"),
        Island("<x:ExcelWorksheet></x:ExcelWorksheet>") + kTable,
        Island("<x:DataValidation/>") + kTable,
        Table(Row(Island("<td>a</td>"))),
        kTable + "<title><![if !vml]></title>",
        "<!--[if gte vml 1]><v:rect/><![endif]-->" + kTable,
        "<!--[if gte mso 9]><p>for Office</p><![endif]-->" + kTable,
    };
    for (const std::string& body : bodies)
        EXPECT_FALSE(Stream("<html xmlns:x='urn:schemas-microsoft-com:office:excel'><body>" + body)) << body;
}

TEST_F(StreamingTest, StopsWritingAtTheEdgesOfTheSheet) {
    const auto book = Stream(Page(Table("<col span=2000000000 width=1e30><col width=5>" +
                                        Row("<td colspan=16383>a</td><td rowspan=2000000000>b</td><td>lost</td>")) +
                                  kTable));
    ASSERT_TRUE(book);
    EXPECT_EQ(ContentOf(*book), "A1 'a'\nXFD1 'b'\nA1:XFC1\nXFD1:XFD1048576\n");
    EXPECT_EQ(book->SheetAt(0)->ColumnWidth(host::kColumnCount - 1), host::kLargestLineSize);
}

TEST_F(StreamingTest, RowsAndColumnsTakeTheirSizesButNoPercentage) {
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

TEST_F(StreamingTest, IslandsGiveSheetsTheirNamesAndPanes) {
    const auto book = Stream(ExcelPage(
        kTable, Island("<x:FreezePanes/><x:Name>no</x:Name></x:Stray>"
                       "<x:ExcelWorksheet><x:Name>a/b</x:Name><x:FreezePanes/><x:SplitHorizontal>1</x:SplitHorizontal>"
                       "<x:TopRowBottomPane>1</x:TopRowBottomPane></x:ExcelWorksheet>"
                       "<x:ExcelWorksheet><x:Name>A_B</x:Name><x:DoNotDisplayGridlines/></x:ExcelWorksheet>"
                       "<x:ExcelWorksheet/>")));
    ASSERT_TRUE(book);
    std::vector<std::u16string> names;
    for (const auto& sheet : book->Sheets())
        names.push_back(sheet->Data().name);
    EXPECT_THAT(names, ElementsAre(u"a_b", u"A_B (2)", u"Sheet3"));
    EXPECT_THAT(ToJson(*book), HasSubstr(R"({"gridlines": true, "frozen": true, "panes": {"rows": 1, "columns": 0)"));
    EXPECT_THAT(ToJson(*book), HasSubstr(R"("view": {"gridlines": false})"));
}

TEST_F(StreamingTest, OnlyAFileAboveTheThresholdStreamsAndAGiveUpLeavesOneCleanSheet) {
    const std::string page = Page(Table(Row("<td>a</td>") + Row("<td><i>b</i></td>")));
    EXPECT_EQ(ImportAtSize(page, kStreamingThreshold)->Restarts(), 0);

    const auto restarted = ImportAtSize(page, kStreamingThreshold + 1);
    EXPECT_EQ(restarted->Restarts(), 1);
    EXPECT_EQ(restarted->Sheets().size(), 1u);
    EXPECT_THAT(CellTexts(*restarted), ElementsAre(Pair("A1", "'a'"), Pair("A2", "'b'")));
}

TEST_F(StreamingTest, TheMarkerFileMakesTheImportSayThatItStreamed) {
    folder.Write("c/4F7A2B91D06E35C8F1A94B2E7D603C5F", "");
    setenv("OV_DRIVE_C", folder.Path("c").c_str(), 1);
    testing::internal::CaptureStderr();
    ImportAtSize(Page(kTable), kStreamingThreshold + 1);
    unsetenv("OV_DRIVE_C");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("新流程完毕!"));
}

TEST(BothRoads, AgreeOnEveryTestPageThatStreams) {
    int streamedCount = 0;
    for (const std::string& name : ListTree(SourcePath("tests/pages"))) {
        const std::string path = SourcePath("tests/pages/" + name);
        const KComPtr<host::Workbook> streamed = name.ends_with(".htm") ? StreamFile(path) : nullptr;
        if (!streamed)
            continue;
        ++streamedCount;
        EXPECT_EQ(ContentOf(*streamed), ContentOf(*ImportFile(path))) << name;
    }
    EXPECT_GT(streamedCount, 0);
}

}  // namespace
