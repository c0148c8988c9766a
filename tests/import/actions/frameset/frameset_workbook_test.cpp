/*
 * Tests how a workbook saved as a main page with one file per sheet is recognised and put
 * together. Sheet and MainPage write the markup of the main page, and the sheets' files lie in a
 * scratch folder. ImportFramesetWorkbook gets the parsed page with its path, and SheetsOf turns
 * the resulting workbook into a string to compare. An optional third argument names the folder
 * that an archive may read from. Two tests expect an exception once a small page causes too much
 * reading or styling.
 */
#include "import/actions/frameset/frameset_workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/check.h"
#include "support/documents.h"
#include "support/files.h"

namespace {

constexpr const char* kMarks = "<meta name='Excel Workbook Frameset'><link rel=File-List>";

// Both texts go in unescaped between single quotes or tags, so they must hold no quote or angle
// bracket.
std::string Sheet(const std::string& name, const std::string& href) {
    return "<x:ExcelWorksheet><x:Name>" + name + "</x:Name><x:WorksheetSource HRef='" + href + "'/></x:ExcelWorksheet>";
}

// `more` lands in the same XML block ahead of the workbook, where the palette test puts its
// document settings.
RefPtr<RFDocument> MainPage(const std::string& sheets, const std::string& marks = kMarks,
                            const std::string& more = "") {
    return ReadDocument("<html><head>" + marks + "<!--[if gte mso 9]><xml>" + more +
                        "<x:ExcelWorkbook><x:ExcelWorksheets>" + sheets +
                        "</x:ExcelWorksheets><x:ActiveSheet>1</x:ActiveSheet></x:ExcelWorkbook></xml><![endif]-->"
                        "</head><body>main</body></html>");
}

// Each sheet as its name and the content of its body.
std::string SheetsOf(RFDocument& workbook) {
    std::string sheets;
    for (RFNode& html : ElementIn(workbook, Xl::ExcelWorksheets).Children()) {
        sheets += WideToUtf8(NodeCast<HtmlDocument>(&html)->AttributeText(Attr::Name)) + '=';
        // A sheet whose file was not read is a node without children, in which no body could be
        // looked up; it prints as "Gone=;".
        sheets += (html.HasChildren() ? Outline(ElementIn(html, Html::Body)) : "") + ';';
    }
    return sheets;
}

TEST(FramesetWorkbook, IsKnownByItsMarksAndItsSheets) {
    // Neither name nor source: one such sheet is not enough, but two are, and so is a single sheet
    // with a source. The meta and the link are both required, though the link need not be a
    // File-List.
    const std::string bare = "<x:ExcelWorksheet/>";
    EXPECT_TRUE(IsFramesetWorkbook(*MainPage(Sheet("a", "a.htm"))));
    EXPECT_TRUE(IsFramesetWorkbook(*MainPage(bare + bare, "<meta name='Excel Workbook Frameset'><link href=x>")));
    EXPECT_FALSE(IsFramesetWorkbook(*MainPage(bare)));
    EXPECT_FALSE(IsFramesetWorkbook(*MainPage(bare + bare, "<link rel=File-List>")));
    EXPECT_FALSE(IsFramesetWorkbook(*MainPage(bare + bare, "<meta name='Excel Workbook Frameset'>")));
    EXPECT_FALSE(ImportFramesetWorkbook(*ReadDocument("<p>a"), u"a.htm"));
}

TEST(FramesetWorkbook, EverySheetKeepsItsPlace) {
    const ScratchFolder folder;
    folder.Write("my files/a.htm", "a");
    folder.Write("empty.htm", "");
    // Opening a pipe for reading waits for a writer, and none ever comes, so the test would hang
    // if the import opened it like a file.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    const std::string sheets = Sheet("Gone", "gone.htm") + Sheet("Pipe", "pipe") + Sheet("Empty", "empty.htm") +
                               Sheet("Folder", "my files") + Sheet("A", "my%20files\\a.htm") + Sheet("None", "");

    const RefPtr<RFDocument> workbook = ImportFramesetWorkbook(*MainPage(sheets), folder.WidePath("book.htm"));
    // Files that are missing, empty or no regular file leave an empty sheet in their place. The
    // sheet with an empty HRef gets no place at all.
    EXPECT_EQ(SheetsOf(*workbook), "Gone=;Pipe=;Empty=;Folder=;A='a';");
    // Index 4 is the fifth sheet, A. Its source is the resolved path, with %20 decoded and the
    // backslash turned into a slash.
    EXPECT_EQ(ElementIn(*workbook, Html::Html, 4).AttributeText(Attr::Src), folder.WidePath("my files/a.htm"));
    EXPECT_EQ(Outline(ElementIn(*workbook, Xl::ActiveSheet)), "'1'");
    EXPECT_EQ(workbook->FirstChild(), workbook->LastChild());
}

TEST(FramesetWorkbook, AnArchiveReadsOnlyItsOwnFiles) {
    const ScratchFolder folder;
    const std::string secret = folder.Write("secret.htm", "secret");
    folder.Write("archive/a.htm", "a");
    // "%2e%2e" is ".." once decoded, so a check of the raw text would miss it.
    const std::string sheets =
        Sheet("A", "a.htm") + Sheet("Up", "%2e%2e/secret.htm") + Sheet("Far", "file://" + secret);
    const std::u16string main = folder.WidePath("archive/book.htm");

    EXPECT_EQ(SheetsOf(*ImportFramesetWorkbook(*MainPage(sheets), main, folder.WidePath("archive"))),
              "A='a';Up=;Far=;");
    // Without the folder argument the same links are followed.
    EXPECT_EQ(SheetsOf(*ImportFramesetWorkbook(*MainPage(sheets), main)), "A='a';Up='secret';Far='secret';");
}

TEST(FramesetWorkbook, OneFileCannotBeReadWithoutEnd) {
    const ScratchFolder folder;
    folder.Write("a.htm", std::string(300'000, 'a'));
    std::string sheets;
    // Each step puts "./" in front, giving lengths 5, 7 and so on to 23: ten spellings of one
    // file, together 3,000,000 characters.
    for (std::string href = "a.htm"; href.size() < 25; href = "./" + href)
        sheets += Sheet("A", href);
    EXPECT_THROW(ImportFramesetWorkbook(*MainPage(sheets), folder.WidePath("book.htm")), vy_exception);
}

TEST(FramesetWorkbook, ALargeFileMayServeTwoSheetsAndCountsOnce) {
    const ScratchFolder folder;
    folder.Write("a.htm", std::string(1'500'000, 'a'));
    const RefPtr<RFDocument> main = MainPage(Sheet("A", "a.htm") + Sheet("B", "a.htm"));
    // Both sheets use the same spelling here, so the 1,500,000 bytes are added once and the limit
    // is not reached.
    EXPECT_EQ(ImportFramesetWorkbook(*main, folder.WidePath("book.htm"))->sourceSize.pageBytes,
              main->sourceSize.pageBytes + 1'500'000);
}

TEST(FramesetWorkbook, AStyleSheetCannotBeReadWithoutEnd) {
    const ScratchFolder folder;
    std::string selectors = "a";
    // One rule with 10,001 selectors. The files are small, but a hundred sheets that link to it
    // bring over a million selectors.
    for (int rule = 0; rule < 10'000; ++rule)
        selectors += ",.x" + std::to_string(rule);
    folder.Write("a.css", selectors + "{color:red}");
    folder.Write("a.htm", "<link rel=stylesheet href=a.css>");
    std::string sheets;
    for (int sheet = 0; sheet < 100; ++sheet)
        sheets += Sheet("A", "a.htm");
    EXPECT_THROW(ImportFramesetWorkbook(*MainPage(sheets), folder.WidePath("book.htm")), vy_exception);
}

TEST(FramesetWorkbook, TakesThePaletteOfTheMainPage) {
    std::string colors;
    // Only index 0 is valid. The others lie just past the end, below zero and at the largest int,
    // where adding an offset would overflow; they must change nothing.
    for (const char* index : {"0", "56", "-1", "2147483647"})
        colors += std::string("<o:Color><o:Index>") + index + "</o:Index><o:RGB>#123456</o:RGB></o:Color>";
    const std::string settings =
        "<o:OfficeDocumentSettings><o:Colors>" + colors + "</o:Colors></o:OfficeDocumentSettings>";
    const RefPtr<RFDocument> workbook =
        ImportFramesetWorkbook(*MainPage(Sheet("A", "a"), kMarks, settings), u"/no/b.htm");

    auto expected = ov::kDefaultPalette;
    // Index 0 of the page is entry 8 of the palette. A COLORREF has blue in its high byte, so
    // #123456 becomes 0x563412.
    expected[8] = 0x563412;
    EXPECT_TRUE(std::ranges::equal(workbook->GetPalette(), expected));
}

}  // namespace
