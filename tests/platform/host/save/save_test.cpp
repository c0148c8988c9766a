// Pages go through the host, out through the filter, and in again.

#include <gmock/gmock.h>

#include <filesystem>

#include "host/drawing/drawing_layer.h"
#include "host/formula/reference_text.h"
#include "host/save/excerpt.h"
#include "host/save/page_file.h"
#include "support/files.h"
#include "support/import.h"
#include "support/written_page.h"

namespace {

using host::Area;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

// The x prefix must be declared for the x:num, x:str, x:bool and x:err attributes that the tests
// give their cells, and the charset must be UTF-8 because some rows hold raw characters such as
// 北京😀.
std::string OfficePage(const std::string& rows) {
    return "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><meta charset=utf-8><body><table>" + rows +
           "</table></body></html>";
}

// Where each picture of the first sheet begins and ends.
std::vector<std::pair<ov::CellCorner, ov::CellCorner>> PictureCorners(const host::Workbook& book) {
    // An area reads first row, first column, last row, last column, counted from 0, so this one is
    // A1:J10 and a test's pictures must lie there to be compared.
    std::vector<std::pair<ov::CellCorner, ov::CellCorner>> corners;
    for (const auto& placed : host::Excerpt(*book.SheetAt(0), {0, 0, 9, 9}).Pictures())
        corners.emplace_back(placed.from, placed.to);
    return corners;
}

// A test imports a page into source_, writes it to out_ through Saved or Copied, and compares the
// import of that file with source_. The file stays at out_, so a test can read its markup too,
// once one of the two has run. folder_ must be declared before out_, whose initial value is built
// from it.
class Saving : public testing::Test {
protected:
    // The page lands in folder_, where a relative name such as src=a.png is looked up, so a test
    // writes its pictures there before this call.
    void Open(const std::string& rows) { source_ = ImportFile(folder_.Write("source.htm", OfficePage(rows))); }

    KComPtr<host::Workbook> Saved() const {
        host::SaveBookToFile(LinkedFilter(), *source_, out_);
        return ImportFile(out_);
    }

    // The range is in A1 notation and counts in the source sheet. The copy starts again at A1: of
    // the range B2:C3, the cell B2 is read back as A1.
    KComPtr<host::Workbook> Copied(std::u16string_view range) const {
        host::CopyRangeToFile(LinkedFilter(), *source_, host::ParseArea(range).value(), out_);
        return ImportFile(out_);
    }

    ScratchFolder folder_;
    std::string out_ = folder_.Path("out.htm");
    KComPtr<host::Workbook> source_;
};

// Runs a test on a saved page and on a copy of the whole sheet.
class BothRoads : public Saving, public testing::WithParamInterface<std::string_view> {
protected:
    // A1:XFD1048576 is a full grid of 16,384 columns and 1,048,576 rows, so the copy cuts nothing
    // off and both roads can share their expectations. Any parameter but "Save" means a copy.
    KComPtr<host::Workbook> ReadBack() const { return GetParam() == "Save" ? Saved() : Copied(u"A1:XFD1048576"); }
};

// The parameter becomes the end of the test's name, as in ValuesReadBack/Copy. GoogleTest wants
// such names made of letters and digits, so a new parameter has to keep to them.
INSTANTIATE_TEST_SUITE_P(Pages, BothRoads, testing::Values("Save", "Copy"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(BothRoads, ValuesReadBack) {
    // These values are easily changed on the way: 007 and =1+1 must stay texts, leading
    // apostrophes must stay, and runs of blanks, a line break and escaped markup must neither
    // collapse nor turn into tags.
    Open(
        "<tr><td x:num='-1234.5678'>x<td x:num='1e-300'>x<td x:bool=TRUE>x<td x:str>007<td x:str=\"''a\">x"
        "<tr><td x:str='a  b '>x<td x:str='one&#10;two'>x<td x:str>=1+1<td>&lt;b&gt;&amp;amp;&quot;<td>北京😀"
        "<tr><td x:str='a&nbsp;b'>x<td x:str='&nbsp; &nbsp;'>x<td>&nbsp;&nbsp;x");
    // The expected texts come from the first import, so this shows that writing and reading back
    // change nothing, not what the import made of the page.
    EXPECT_EQ(CellTexts(*ReadBack()), CellTexts(*source_));
}

TEST_P(BothRoads, FormatsReadBack) {
    // The raw string needs its delimiter because "Calibri (Body)" has a bracket followed by a
    // quote, which would end a plain one. In the styles, \0022 is the CSS escape of a quote, \003B
    // of a semicolon, \007D of a closing brace, and \003C and \003E of the angle brackets.
    Open(
        R"page(<tr><td x:num style='mso-number-format:"[<100]0\.0\;\0022a\0022\#";color:black;font:italic 700 14pt "Calibri (Body)"'>1
            <td style='color:red;background:yellow;text-align:right;vertical-align:top;mso-rotate:-45'>a
            <td style='border-bottom:2pt double blue;text-decoration:line-through;mso-protection:unlocked hidden'>a
            <td style='font-family:"Font\003BBold \0022\007D\003C/style\003E"'>a
            <td x:num style='mso-number-format:"\0022\{\00220\0022\}\0022"'>5)page");
    const KComPtr<host::Workbook> book = ReadBack();

    const host::CellFormat& number = FormatAt(*book, "A1");
    EXPECT_EQ(number.numberFormat, FormatAt(*source_, "A1").numberFormat);
    EXPECT_EQ(number.font, FormatAt(*source_, "A1").font);
    const host::CellFormat& filled = FormatAt(*book, "B1");
    // A resolved colour has alpha in its high byte, then red, green and blue, so 0xFFFF0000 is
    // opaque red. It is looked up in the palette of the book that the format was taken from.
    EXPECT_EQ(book->Data().palette.Resolve(filled.font.color), 0xFFFF0000);
    EXPECT_EQ(book->Data().palette.Resolve(filled.attributes.patternColor), 0xFFFFFF00);
    EXPECT_EQ(filled.attributes.hAlign, ov::HAlign::Right);
    EXPECT_EQ(filled.attributes.vAlign, ov::VAlign::Top);
    // Angles up to 90 turn the text upward, and a downward turn is stored as 90 plus its degrees:
    // -45 becomes 90 + 45 = 135.
    EXPECT_EQ(filled.attributes.rotation, 135);
    const host::CellFormat& ruled = FormatAt(*book, "C1");
    EXPECT_EQ(ruled.attributes.BorderStyle(ov::BorderSide::Bottom), ov::LineStyle::Double);
    EXPECT_TRUE(ruled.font.strikeThrough && ruled.attributes.hidden && !ruled.attributes.locked);
    // The source is held to a literal first, so that the next comparison cannot pass with two
    // equally damaged names. The quote, the brace and </style> in this face could end a string, a
    // rule or the style element if they were written unescaped.
    EXPECT_EQ(std::u16string_view(FormatAt(*source_, "D1").font.face), u"Font;Bold \"}</style>");
    EXPECT_EQ(std::u16string_view(FormatAt(*book, "D1").font.face), FormatAt(*source_, "D1").font.face);
    // The braces are quoted literals around the placeholder, so the 5 in this cell would show as
    // {5}.
    EXPECT_EQ(std::u16string_view(FormatAt(*source_, "E1").numberFormat), u"\"{\"0\"}\"");
    EXPECT_EQ(FormatAt(*book, "E1").numberFormat, FormatAt(*source_, "E1").numberFormat);
}

TEST_P(BothRoads, RunsMergesLinksAndPicturesReadBack) {
    folder_.Write("a.png", PngHeader(8, 6));
    // The first cell merges A1:B2, which pushes the link to C1 and the picture, the one cell
    // written in the second row, to C2.
    Open(
        "<tr><td rowspan=2 colspan=2>a<font face=Arial><b>b</b></font><td><a href='http://example.org/?a&amp;b#c' "
        "title='\"tip'>link</a>"
        "<tr><td><img src=a.png width=8 height=6>");
    const KComPtr<host::Workbook> book = ReadBack();
    const host::Sheet& sheet = *book->SheetAt(0);
    const host::Excerpt all(sheet, {0, 0, 9, 9});

    EXPECT_THAT(sheet.Data().merges.Areas(), ElementsAre(Area{0, 0, 1, 1}));
    ASSERT_FALSE(sheet.Data().cells.RunsOf(0, 0).empty());
    // The cell's text is ab. Its last run covers the bold b, which starts at character 1, counted
    // from 0.
    EXPECT_EQ(sheet.Data().cells.RunsOf(0, 0).back().start, 1);
    EXPECT_TRUE(sheet.Data().cells.RunsOf(0, 0).back().font.bold);
    // The font element in the source names a face and no size, and that gap must not be written as
    // a size of zero.
    EXPECT_THAT(ReadFile(out_), testing::Not(HasSubstr("font-size:0.0pt")));
    ASSERT_EQ(all.Links().size(), 1u);
    EXPECT_EQ(all.Links()[0].area, Area::OfCell(0, 2));
    // The address holds the decoded &, not the &amp; of the attribute, and keeps the part after
    // the #.
    EXPECT_EQ(all.Links()[0].address, u"http://example.org/?a&b#c");
    EXPECT_EQ(all.Links()[0].tip, u"\"tip");
    ASSERT_EQ(all.Pictures().size(), 1u);
    EXPECT_EQ(all.Pictures()[0].picture->Bytes(), PngHeader(8, 6));
    EXPECT_EQ(all.Pictures()[0].from.column, 2);
}

TEST_P(BothRoads, APictureKeepsTheSizeItIsShownAt) {
    folder_.Write("small.png", PngHeader(3, 2));
    // Both cells stretch the same 3 by 2 picture, once to 30 by 20 and once to 150 by 45, which is
    // not even in proportion. Corners worked out from the file's own size would differ.
    Open("<tr><td>a<td><img src=small.png width=30 height=20><tr><td><img src=small.png width=150 height=45>");
    // The count is checked first, because two empty lists would also compare equal.
    ASSERT_EQ(PictureCorners(*source_).size(), 2u);
    EXPECT_EQ(PictureCorners(*ReadBack()), PictureCorners(*source_));
}

TEST_P(BothRoads, EachCellShowsWhatItsFormatRenders) {
    Open(
        R"page(<tr><td x:num style='mso-number-format:"yyyy\\-mm\\-dd"'>43525
            <td x:num style='mso-number-format:"\#\,\#\#0\.00"'>18250.5
            <td x:num style='mso-number-format:"0\.0%"'>0.4
            <td x:num>0.333333333333333
            <td x:str style='mso-number-format:"\0022Name\:\0022\@"'>Bob
            <td x:bool=TRUE style='mso-number-format:"0\.00"'>TRUE)page");
    const KComPtr<host::Workbook> book = ReadBack();
    // This must follow ReadBack, which writes out_. The angle brackets in the strings below pin a
    // cell's full content, so >18,250.50< cannot match inside a longer number.
    const std::string fragment = FragmentOf(ReadFile(out_));
    for (const char* shown : {">2019-03-01<", ">18,250.50<", ">40.0%<", ">0.3333333<", ">Name:Bob<", ">TRUE<"})
        EXPECT_THAT(fragment, HasSubstr(shown));
    // What is shown may be rounded or dressed up, but the value has to come back as it was: 0.4 is
    // shown as 40.0% and is still 0.4.
    EXPECT_EQ(CellTexts(*book), CellTexts(*source_));
}

// General fits the width of the cell's column, or of the columns a merged cell covers, up to eleven characters; a
// cell without a column of its own has the sheet's standard one.
TEST_P(BothRoads, GeneralFitsTheCellsColumn) {
    // The same number stands in A, 200 pixels wide, and in B, 64 wide, and shows as 1234567.89 and
    // 1234568. The merged cell has 30 + 30 = 60 pixels for -12.346, and the last cell of the row
    // has no col element. In the second row the text format @ fits a number in the same way:
    // 0.000001 in A, 1E-06 in B.
    Open(
        "<col width=200><col width=64><col width=30 span=2><tr><td x:num>1234567.89<td x:num>1234567.89"
        "<td x:num colspan=2>-12.34567<td x:num>0.333333333333333"
        "<tr><td x:num style='mso-number-format:\\@'>0.000001<td x:num style='mso-number-format:\\@'>0.000001");
    const KComPtr<host::Workbook> book = ReadBack();
    const std::string fragment = FragmentOf(ReadFile(out_));
    for (const char* shown : {">1234567.89<", ">1234568<", ">-12.346<", ">0.3333333<", ">0.000001<", ">1E-06<"})
        EXPECT_THAT(fragment, HasSubstr(shown));
    EXPECT_EQ(CellTexts(*book), CellTexts(*source_));
}

// The characters are those of the Normal style's font: the same column holds fewer of a larger one.
TEST_P(BothRoads, GeneralCountsCharactersOfTheNormalFont) {
    for (const auto& [size, shown] : {std::pair{"10", ">1234567.89<"}, std::pair{"20", ">1234568<"}}) {
        // The page is spelled out because OfficePage has no place for a style sheet. The td rule
        // names style0 as its parent and style0 is called Normal, so its font size decides whether
        // 120 pixels hold the ten characters of 1234567.89.
        source_ = ImportFile(folder_.Write(
            "source.htm", std::string("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><style>") +
                              ".style0{mso-style-name:Normal;font-family:Arial;font-size:" + size +
                              "pt}td{mso-style-parent:style0}</style></head><body><table><col width=120>"
                              "<tr><td x:num>1234567.89</table></body></html>"));
        // Called for the file it leaves at out_; the book it returns is not needed.
        ReadBack();
        EXPECT_THAT(FragmentOf(ReadFile(out_)), HasSubstr(shown)) << size;
    }
}

// A format that repeats the text shows a cell's worth of it, and the value stays whole.
TEST_P(BothRoads, AShownTextStopsAtWhatACellShows) {
    const std::string text(40'000, 'x');
    Open("<tr><td x:str style='mso-number-format:\"\\@\\@\\@\"'>" + text);
    const KComPtr<host::Workbook> book = ReadBack();
    const std::string page = ReadFile(out_);
    // Three full copies of the text would take 3 * 40,000 = 120,000 characters, which is the bound
    // itself. The value in full, one shortened shown text and the markup have to stay below it.
    EXPECT_LT(page.size(), 2 * text.size() + 40'000);
    EXPECT_EQ(CellTexts(*book), CellTexts(*source_));
}

TEST_P(BothRoads, HiddenLinesAreLeftOut) {
    Open("<col><col style='display:none'><col><tr><td>a<td>secret<td>b<tr style='display:none'><td>secret<tr><td>c");
    // The remaining cells close up: b moves from column C to B, and c from the third row to the
    // second.
    EXPECT_EQ(CellTexts(*ReadBack()), (Texts{{"A1", "'a'"}, {"B1", "'b'"}, {"A2", "'c'"}}));
}

TEST_P(BothRoads, AMergeOfEmptyCellsReadsBack) {
    // The merge B1:C2 has no value, so a writer that goes by filled cells could drop it, and b and
    // d would then slide out of column D.
    Open("<tr><td>a<td colspan=2 rowspan=2><td>b<tr><td>c<td>d");
    const KComPtr<host::Workbook> book = ReadBack();
    EXPECT_EQ(CellTexts(*book), CellTexts(*source_));
    EXPECT_THAT(book->SheetAt(0)->Data().merges.Areas(), ElementsAre(Area{0, 1, 1, 2}));
}

TEST_F(Saving, EverySheetIsSavedAsATable) {
    source_ = ImportFile(SourcePath("tests/pages/book/sheets.htm"));
    Saved();
    // The table that holds next must close before another one opens for first, so two sheets
    // sharing a single table would not match.
    EXPECT_THAT(ReadFile(out_), testing::ContainsRegex(">next<.*</table>.*<table.*>first<"));
}

// The page's shapes and charts stay in the workbook: a saved page holds its pictures alone.
TEST_F(Saving, APageWithDrawingsKeepsItsValuesFontsAndPictures) {
    source_ = ImportFile(SourcePath("tests/pages/drawing/kept_on_save.htm"));
    const KComPtr<host::Workbook> book = Saved();
    EXPECT_EQ(CellTexts(*book), CellTexts(*source_));
    // The semicolon belongs to the name and must not end the style declaration when the page is
    // written.
    EXPECT_EQ(std::u16string_view(FormatAt(*book, "C1").font.face), u"Font;Bold");
    ASSERT_EQ(PictureCorners(*source_).size(), 1u);
    EXPECT_EQ(PictureCorners(*book), PictureCorners(*source_));
}

// Headers and pages may claim any size, but a picture covers at most 250,000 cells, which a saved table can hold.
TEST_F(Saving, APictureOfAnySizeLeavesItsBookSaveable) {
    // The length is passed because the literal contains zero bytes, at the first of which a view
    // made from the pointer alone would stop.
    constexpr std::string_view kWidestMetafile(
        "\x01\0\0\0\x58\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "\0\0\0\x80\0\0\0\x80\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F EMF",
        44);
    folder_.Write("wide.emf", std::string(kWidestMetafile));
    folder_.Write("a.png", PngHeader(8, 6));
    const std::string shape =
        "<!--[if gte vml 1]><v:shape style='position:absolute;width:9999999pt;height:999999pt'>"
        "<v:imagedata src=a.png /></v:shape><![endif]-->";
    // A size can be claimed in three places: in a shape's style, in the attributes of an img, and
    // in the picture file itself.
    for (const std::string& picture :
         {shape, std::string("<img src=a.png width=99999999 height=9999999>"), std::string("<img src=wide.emf>")}) {
        source_ = ImportFile(folder_.Write(
            "source.htm", "<html xmlns:v='urn:schemas-microsoft-com:vml'><table><tr><td>a<td>" + picture));
        const auto& shapes = host::DrawingLayer::Of(*source_->SheetAt(0))->Shapes();
        ASSERT_EQ(shapes.size(), 1u) << picture;
        const auto [from, to, placement] = *shapes[0]->Anchor();
        // Both corners belong to the picture, hence the + 1: rows 2 to 4 are three rows. The
        // product is taken in 64 bits, because the sides of a huge picture could overflow an int.
        EXPECT_LE(int64_t{to.row - from.row + 1} * (to.column - from.column + 1), 250'000) << picture;
    }
    EXPECT_NO_THROW(Saved());
}

TEST_F(Saving, ASavedErrorKeepsItsName) {
    // The source shows x and has the error in its attribute alone, so the name in the saved page
    // comes from the value.
    Open("<tr><td x:err='#DIV/0!'>x");
    Saved();
    EXPECT_THAT(ReadFile(out_), HasSubstr(">#DIV/0!</td>"));
}

TEST_F(Saving, ACopyThatCutsOffTheFirstCellOfAMergeKeepsTheRest) {
    // The merge is A1:C2 and its text sits in A1, outside the range. What is left of it, B1:C2,
    // becomes A1:B2 in the copy, empty but still merged, and keeps a and b in column C.
    Open("<tr><td colspan=3 rowspan=2>no<td>a<tr><td>b");
    const KComPtr<host::Workbook> book = Copied(u"B1:D2");
    EXPECT_EQ(CellTexts(*book), (Texts{{"C1", "'a'"}, {"C2", "'b'"}}));
    EXPECT_THAT(book->SheetAt(0)->Data().merges.Areas(), ElementsAre(Area{0, 0, 1, 1}));
}

TEST_F(Saving, ACopyIsCutToItsRange) {
    // The range B2:C3 cuts the merge C2:D3 down to C2:C3, which is B1:B2 in the copy. The link in
    // D1 lies outside, so its address must not reach the file. The number comes back with its 17
    // digits although the cell shows 0.3.
    Open(
        "<tr><td>no<td>no<td>no<td><a href='http://example.org/'>no</a>"
        "<tr><td>no<td x:err='#N/A'>#N/A<td colspan=2 rowspan=2 x:num='0.30000000000000004'>0.3<tr><td>no<td>a");
    const KComPtr<host::Workbook> book = Copied(u"B2:C3");

    EXPECT_EQ(CellTexts(*book), (Texts{{"A1", "#N/A"}, {"B1", "0.30000000000000004"}, {"A2", "'a'"}}));
    EXPECT_THAT(book->SheetAt(0)->Data().merges.Areas(), ElementsAre(Area{0, 1, 1, 1}));
    EXPECT_THAT(ReadFile(out_), testing::Not(HasSubstr("example.org")));
}

// The passes over an excerpt ask for its rows in order, but any order gives the same cells.
TEST_F(Saving, AnExcerptFindsTheCellsOfItsRowsInAnyOrder) {
    Open("<tr><td>a<td>b<td>c<tr><td>d<td>e<tr><tr><td>f<td>g<td>h<td>i");
    const host::Excerpt excerpt(*source_->SheetAt(0), {1, 1, 3, 2});  // B2:C4
    // The same excerpt answers all the calls, so anything it carried over from one row to the next
    // would show.
    const auto columnsOf = [&excerpt](int row) {
        std::vector<int> columns;
        for (const host::Excerpt::Entry& entry : excerpt.CellsOf(row))
            columns.push_back(entry.column);
        return columns;
    };
    // Rows and columns count from the excerpt's corner. Row 0 has e in B2, row 1 is the empty row,
    // and row 2 has g and h, while f and i fall outside columns B and C.
    const std::vector<int> expected[] = {{0}, {}, {0, 1}};
    for (const int row : {2, 0, 1, 2, 2, 0, 1, 0})
        EXPECT_EQ(columnsOf(row), expected[row]) << row;
}

TEST_F(Saving, ACopyKeepsEveryKindOfWhiteSpace) {
    // HTML folds plain blanks and line breaks into one space, so the tab, the carriage return, the
    // double line feed and the blanks at both ends test how the writer keeps them.
    Open("<tr><td x:str=' a&#9;b&#13;c&#10;&#10;d&nbsp;e  '>x");
    EXPECT_EQ(CellTexts(*Copied(u"A1:A1")), (Texts{{"A1", "' a\tb\rc\n\nd\u00A0e  '"}}));
}

TEST_F(Saving, RefusesAVastRangeOfNothingButFormats) {
    Open("<tr><td>a");
    // This makes 799 * 1000 = 799,000 cells without a value, which the save must refuse by
    // throwing.
    for (int row = 1; row < 800; ++row) {
        for (int column = 0; column < 1000; ++column)
            source_->SheetAt(0)->Data().cells.Ensure(row, column, 0);
    }
    EXPECT_THROW(host::SaveBookToFile(LinkedFilter(), *source_, out_), host::Failure);
}

TEST_F(Saving, AFailureNamesTheFileAndLeavesItAsItWas) {
    // ThrowsMessage calls what it is given, so the attempts below are wrapped in lambdas. It
    // compares the full message, file name included.
    const auto failsWith = [](const std::string& message) { return testing::ThrowsMessage<host::Failure>(message); };
    folder_.Write("a.png", PngHeader(8, 6));
    Open("<tr><td>a<td><img src=a.png>");
    folder_.Write("out.htm", "before");

    EXPECT_THAT([&] { host::SaveBookToFile(LinkedFilter(), *source_, folder_.Path("absent/out.htm")); },
                failsWith(folder_.Path("absent/out.htm: no such folder")));
    // The folder may exist already, and a file can take its name only once it is gone.
    std::filesystem::remove_all(folder_.Temp() + "/nvohtml");
    folder_.Write("tmp/nvohtml", "in the way");
    EXPECT_THAT([&] { Saved(); }, failsWith(out_ + ": the pictures folder " + folder_.Temp() +
                                            "/nvohtml is not a folder; TMPDIR chooses another"));
    // Counted from 0, row 99999 and column 701 are ZZ100000, the last cell of the range below.
    // That range spans 100,000 * 702 = 70,200,000 cells, nearly all of them empty. The pictures
    // folder is still blocked, yet the message is about the range.
    source_->SheetAt(0)->Data().cells.Ensure(99999, 701, 0);
    EXPECT_THAT([&] { Copied(u"A1:ZZ100000"); },
                failsWith(out_ + ": the range has too many empty cells to be written as a table"));

    EXPECT_EQ(ReadFile(out_), "before");
    // The list shows that the three failures left no half-written file and did not create the
    // absent folder.
    EXPECT_THAT(ListTree(folder_.Path()), ElementsAre("a.png", "out.htm", "source.htm", "tmp", "tmp/nvohtml"));
}

}  // namespace
