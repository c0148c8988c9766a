/*
 * Drives the HTML exporter through its interfaces and compares the page it writes with expected
 * text. A test first gives fonts and formats to styles_, then begins a table, sizes its lines,
 * fills cells of the current row, adds merges and links, and last calls Page(), which writes what
 * was gathered. Rows and columns count from 0, and an extent counts the lines beyond the first.
 * Sizes are in twips, 20 to the point and 15 to the pixel: 1000 gives 50.00pt and 66 pixels, the
 * fraction dropped. Where a test gives no size, columns are 100 pixels wide and rows 20 high.
 */
#include <array>

#include "exporter_fixture.h"

namespace {

using host::MakeToken;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr uint32_t kHidden = ExpLineInfo::kHidden;

TEST(ExporterObject, IsMadeOnlyForItsClassAndWritesOnlyWhatItHas) {
    KComPtr<IKFilterMediaInit> media;
    // An unknown class and a missing place for the result are told apart by their codes, and
    // neither makes an object.
    EXPECT_EQ(CreateOVObject(IUnknown::kIid, IUnknown::kIid, media.PutVoid()), E_NOTIMPL);
    EXPECT_EQ(CreateOVObject(kHtmlExporterClass, IUnknown::kIid, nullptr), E_INVALIDARG);
    ASSERT_EQ(CreateOVObject(kHtmlExporterClass, IUnknown::kIid, media.PutVoid()), S_OK);

    const KComPtr<per_imp::IWorkBook> exporter = Query<per_imp::IWorkBook>(media.Get());
    // COM identity: IUnknown asked of any interface of one object must give the same pointer,
    // since callers compare objects by it.
    EXPECT_EQ(Query<IUnknown>(exporter.Get()).Get(), media.Get());
    const auto content = Query<IKContentHandler>(media.Get());
    // The object can be asked for a content handler, but each of its calls fails: this exporter is
    // filled through IWorkBook, not by content events.
    EXPECT_THAT((std::array{content->StartDocument(0), content->StartElement(0), content->Attributes(nullptr),
                            content->Content(nullptr), content->EndElement(0), content->EndDocument(0)}),
                testing::Each(E_FAIL));

    const FilterMedium file = FilterMedium::OfFile(u"page.htm");
    // Init refuses this medium, so the exporter is left without a target. GetBook and
    // BeginDocument can still be called, and it is Write that reports the failure.
    EXPECT_EQ(media->Init(&file), E_FAIL);
    per_imp::IOvBook* book = nullptr;
    EXPECT_EQ(exporter->GetBook(&book), 0);
    exporter->BeginDocument();
    EXPECT_EQ(exporter->Write(), E_FAIL);
}

// The one test that looks at raw bytes, with line ends, double blanks and header offsets. Any
// change to the markup moves the offsets too: StartHTML is the header's own length, 13 + 22 + 20 +
// 26 + 24 = 105 bytes, and the other three shift with the text before them.
TEST_F(Exporter, WritesThisPageByteForByte) {
    const uint32_t palette[] = {0x000000, 0xFF0000};
    styles_->SetPalette(palette, 2);
    // The references from NewFormat are used after later calls of it, so the fixture must keep
    // earlier formats at their addresses.
    const XfRecord& plain = NewFormat();
    XfRecord& boxed = NewFormat();
    boxed.ownFont.bold = true;
    boxed.ownNumFmt.SetText(u"0.00");
    boxed.SetBorderStyle(ov::BorderSide::Top, ov::LineStyle::Thin);
    XfFont fonts[] = {plain.ownFont, plain.ownFont};
    fonts[1].color = 1;
    fonts[1].escapement = ov::Escapement::Superscript;
    styles_->AddFonts(fonts, 2);
    AddFormat(0, plain);
    styles_->AddXfWithParent(1, &boxed, &boxed.mask, 0);
    // No cell names format 2 and no run names font 0, so the expected style sheet has no rule for
    // either. Format 0 is there as the rule for td, which is why its cells carry no class.
    AddFormat(2, NewFormat());

    BeginTable(2, 3);
    SetColumns({.size = 1000, .first = 1});
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 1}, MakeToken(CreateDblToken, 1.5), nullptr, u"1.50");
    // One row of extent makes rowspan=2, and the height becomes that of both rows: 20 + 26 = 46.
    SetCell({.column = 1, .xfIndex = 0, .rowExtent = 1}, MakeToken(CreateBoolToken, true));
    SetCell({.column = 2}, MakeToken(CreateErrorToken, 2));
    // This also makes row 1 the current row: the next SetCell lands there without a SelectRow.
    SetRow({.size = 400, .first = 1});
    const uint16_t start = 1;
    // The run starts at character 1 of "m2", so "m" stays bare and "2" goes into a span of class
    // font1, inside the link.
    const ExpRunList runs{.count = 1, .starts = &start, .fonts = &fonts[1]};
    SetCell({.column = 0}, Text(u"m2"), &runs);
    AddLink({.address = u"http://a/?b&c", .tooltip = u"tip", .firstRow = 1});

    // The table's width is the sum of its columns in pixels, 100 + 66 + 100 = 266, and its points
    // are taken from that sum: 266 * 0.75 = 199.50. In the last row column 1 is covered by the
    // rowspan, so only one empty cell follows; as no SetCell touched it, it has a height but no
    // width.
    EXPECT_EQ(
        Page(),
        "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000001843\r\n"
        "StartFragment:0000001041\r\nEndFragment:0000001803\r\n"
        "<html  xmlns:o=\"urn:schemas-microsoft-com:office:office\"  xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
        "  xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n"
        "<head>\r\n<meta  http-equiv=Content-Type  content=\"text/html; charset=utf-8\">\r\n<style>\r\n"
        "<!--.font1\r\n{color:#FF0000;\r\nfont-size:10.0pt;\r\nfont-family:Arial;\r\nfont-weight:400;\r\n"
        "font-style:normal;\r\ntext-decoration:none;\r\nvertical-align:super;\r\n}"
        "br\r\n{mso-data-placement:same-cell;\r\n}"
        "td\r\n{color:#000000;\r\nfont-size:10.0pt;\r\nfont-family:Arial;\r\nfont-weight:400;\r\nfont-style:normal;\r\n"
        "text-decoration:none;\r\ntext-align:general;\r\nvertical-align:top;\r\nmso-number-format:General;\r\n"
        "mso-protection:unlocked visible;\r\n}"
        ".ov1\r\n{color:#000000;\r\nfont-size:10.0pt;\r\nfont-family:Arial;\r\nfont-weight:400;\r\n"
        "font-style:normal;\r\ntext-decoration:none;\r\ntext-align:general;\r\nvertical-align:top;\r\n"
        "mso-number-format:'0\\.00';\r\nmso-protection:unlocked visible;\r\n}-->\r\n</style>\r\n\r\n</head>\r\n"
        "<body>\r\n<!--StartFragment-->\r\n"
        "<table  width=266  height=46  style=\"border-collapse:collapse;width:199.50pt;\">\r\n"
        "<col  width=100>\r\n<col  width=66  style=\"width:50.00pt;\">\r\n<col  width=100>\r\n"
        "<tr  height=20>\r\n"
        "<td  class=ov1  x:num=\"1.5\"  height=20  width=100  style=\"color:#000000;font-size:10.0pt;font-weight:700;"
        "font-style:normal;text-decoration:none;text-align:general;vertical-align:top;border-top: .67px solid #000000;"
        "mso-protection:unlocked visible;height:15.00pt;width:75.00pt;\">1.50</td>"
        "<td  rowspan=2  x:bool=\"TRUE\"  height=46  width=66>TRUE</td><td  height=20  width=100>#DIV/0!</td>\r\n"
        "</tr>\r\n<tr  height=26  style=\"height:20.00pt;\">\r\n"
        "<td x:str  height=26  width=100><a  href=\"http://a/?b&amp;c\"  title=\"tip\">m<span  class=font1>2</span></a>"
        "</td><td  height=26></td>\r\n</tr>\r\n\r\n</table>\r\n"
        "<!--EndFragment-->\r\n</body>\r\n\r\n</html>\r\n");
}

// Writing must not change the stored table. The data holds what would show a step done twice:
// "a&b" would turn from a&amp;b into a&amp;amp;b, the link could wrap its cell again, and the
// merge has a right border to take from its last cell.
TEST_F(Exporter, ASecondWriteGivesTheSamePage) {
    XfRecord& boxed = NewFormat();
    boxed.SetBorderStyle(ov::BorderSide::Right, ov::LineStyle::Thin);
    AddFormat(0, NewFormat());
    AddFormat(1, boxed);
    BeginTable(1, 3);
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 1, .columnExtent = 1}, Text(u"a&b"));
    SetCell({.column = 1, .xfIndex = 1}, nullptr);
    SetCell({.column = 2}, Text(u"<"));
    AddLink({.address = u"&", .firstColumn = 2});

    const std::string first = Page();
    EXPECT_EQ(Page(), first);
}

// A value is written by the fewest digits that read back as it, with no exponent; the shown text is its own.
TEST_F(Exporter, AValueIsWrittenByItsShortestDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},                        // not exact in binary
        {1.15, "1.15"},                      // whose product by a hundred is not whole
        {-0.0078125, "-0.0078125"},          // exact, and below one
        {0.0001, "0.0001"},                  // the smallest written without an exponent
        {0.00033, "0.00033"},                // decimals that start with zeros
        {123.734375, "123.734375"},          // exact, with many decimals
        {99999999999.99, "99999999999.99"},  // large, whose next number is far
        {1234567.1234567, "1234567.1234567"},
        {1.0 / 3, "0.3333333333333333"},  // sixteen digits
        {-2.0 / 3, "-0.6666666666666666"},
        {42.0, "42"},
    };
    // One column for each case, so that a single page shows them together.
    BeginTable(1, std::ssize(cases));
    SelectRow(0);
    for (int32_t column = 0; column < std::ssize(cases); ++column)
        SetCell({.column = column}, MakeToken(CreateDblToken, cases[column].first));

    const std::string page = Page();
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        // No shown text is passed, so the digits stand twice: in x:num and as the cell's content.
        // The raw page is searched, hence the two blanks between attributes.
        EXPECT_THAT(page, HasSubstr("x:num=\"" + std::string(text) + "\"  height=20  width=100>" + text + "</td>"));
    }
}

// The texts of the cells are kept together in blocks: long ones, and many short ones past a block's end, come whole.
TEST_F(Exporter, EveryCellKeepsItsWholeText) {
    constexpr int32_t kRows = 4000;
    // The letters repeat every 26 rows and the digits every 10, so neighbours differ and a mix-up
    // shows. Row 28 gives "cc", then the two-byte é, then "888": six characters in seven bytes.
    const auto textOf = [](int32_t row) {
        const size_t length = row == 3 ? 5000 : row == 7 ? 40000 : 6;
        return std::u16string(length - 4, u'a' + row % 26) + u"\u00e9" + std::u16string(3, u'0' + row % 10);
    };
    BeginTable(kRows, 1);
    for (int32_t row = 0; row < kRows; ++row) {
        SelectRow(row);
        SetCell({.column = 0}, Text(textOf(row).c_str()));
    }

    const std::string page = Page();
    size_t place = 0;
    for (int32_t row = 0; row < kRows && place != std::string::npos; ++row) {
        std::string text;
        AppendUtf8(text, textOf(row));
        // The search goes on from the last match, which checks the order as well as the text;
        // equal texts come back only after 130 rows. The loop stops at the first text not found,
        // so one lost row gives one failure.
        place = page.find(">" + text + "</td>", place);
        EXPECT_NE(place, std::string::npos) << "row " << row;
    }
}

// A cell's value attribute stands where the cell was first given it, among the attributes that it had by then; a
// cell given another kind of value keeps both.
TEST_F(Exporter, AValueAttributeKeepsItsPlace) {
    AddFormat(0, NewFormat());
    AddFormat(1, NewFormat());
    BeginTable(2, 4);
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 1, .rowExtent = 1}, MakeToken(CreateDblToken, 2.5));
    // The new number replaces x:num where it stands, and the call, having no extent of its own,
    // leaves rowspan=2 in force.
    SetCell({.column = 0, .xfIndex = 1}, MakeToken(CreateDblToken, 3.0));
    // x:str carries the value only when another text is shown in its place, as "b" is here;
    // otherwise it stands bare, as for column 2 below.
    SetCell({.column = 1}, Text(u"a"), nullptr, u"b");
    SetCell({.column = 1}, MakeToken(CreateBoolToken, false));
    SetCell({.column = 2, .columnExtent = 1}, MakeToken(CreateDblToken, 4.0));
    SetCell({.column = 2}, Text(u"c"));

    const std::string fragment = FragmentOf(Page());
    EXPECT_THAT(fragment, HasSubstr("<td class=ov1 rowspan=2 x:num=\"3\" height=40 width=100 style="));
    // The contents add up while the attributes stay apart: "b" and then FALSE show as bFALSE.
    // Expected fragments have single blanks and no line ends, unlike the raw page above.
    EXPECT_THAT(fragment, HasSubstr("<td x:str=\"a\" x:bool=\"FALSE\" height=20 width=100>bFALSE</td>"
                                    "<td colspan=2 x:num=\"4\" x:str height=20 width=200>4c</td>"));
}

TEST_F(Exporter, NoTextEscapesEscaping) {
    BeginTable(1, 2);
    SelectRow(0);
    SetCell({.column = 0}, Text(u"<a>"));
    SetCell({.column = 0}, Text(u"<b>"));
    SetCell({.column = 1}, Text(u"\"><c>\n"), nullptr, u"<d>");
    // Row 7 lies outside this table of one row. Its cell must vanish and not fall into row 0,
    // whose first cell is expected to end right after the second text.
    SelectRow(7);
    SetCell({.column = 0}, Text(u"<lost>"));
    // With a location given, href is "#" and the location, and the address is not written. The
    // double quote in it must become &quot;, or it would end the attribute.
    AddLink({.address = u"unused", .location = u"'A\"'!B2", .tooltip = u"<e>", .firstColumn = 1});

    EXPECT_THAT(FragmentOf(Page()), HasSubstr("<td x:str height=20 width=100>&lt;a&gt;&lt;b&gt;</td>"
                                              "<td x:str=\"&quot;&gt;&lt;c&gt;&#10;\" height=20 width=100>"
                                              "<a href=\"#'A&quot;'!B2\" title=\"&lt;e&gt;\">&lt;d&gt;</a></td>"));
}

// A cell that is filled more than once shows all its texts as one, with the runs of the last over all of them.
TEST_F(Exporter, TheTextsOfACellAreEscapedAsOne) {
    XfFont font;
    styles_->AddFonts(&font, 1);
    // The start counts characters of the joined, unescaped text "<cd>", where 3 is the ">".
    // Counted in the escaped text it would fall inside &lt;.
    const uint16_t start = 3;
    const ExpRunList runs{.count = 1, .starts = &start, .fonts = &font};
    BeginTable(1, 2);
    SelectRow(0);
    SetCell({.column = 0}, Text(u"a "));
    // Each part has a single blank, which alone would stay as it is. Only joined are they two in a
    // row, and these need the spacerun span to survive in HTML.
    SetCell({.column = 0}, Text(u" b"));
    SetCell({.column = 1}, Text(u"<c"));
    SetCell({.column = 1}, Text(u"d>"), &runs);

    EXPECT_THAT(FragmentOf(Page()),
                HasSubstr(">a<span style='mso-spacerun:yes'>\u00A0\u00A0</span>b</td>"
                          "<td x:str height=20 width=100>&lt;cd<span class=font0>&gt;</span></td>"));
}

TEST_F(Exporter, RunsAreSortedAndClippedToTheText) {
    XfFont fonts[6];
    for (uint16_t font = 0; font < 6; ++font)
        fonts[font].height = font;
    styles_->AddFonts(fonts, 4);
    // Sorted, the starts are 3, 5, 7, 9, 9, 99. The text has ten UTF-16 units, the emoji being
    // units 8 and 9, so 99 is dropped and 9 moves back to 8 to keep the pair whole. The first of
    // the two equal starts is left with an empty span. Their fonts were not among the four added,
    // and both come out as font4.
    const uint16_t starts[] = {5, 7, 3, 99, 9, 9};
    const ExpRunList runs{.count = 6, .starts = starts, .fonts = fonts};
    BeginTable(1, 2);
    SelectRow(0);
    SetCell({.column = 0}, Text(u"01234567😀"), &runs);
    // Runs without a text give no spans.
    SetCell({.column = 1}, nullptr, &runs);

    EXPECT_THAT(FragmentOf(Page()),
                HasSubstr(">012<span class=font2>34</span><span class=font0>56</span><span class=font1>7</span>"
                          "<span class=font4></span><span class=font4>😀</span></td><td height=20 width=100></td>"));
}

TEST_F(Exporter, ARecordSizesAndHidesAllItsLines) {
    BeginTable(5, 5);
    SetColumns({.size = 150, .first = 0, .count = 2});
    // The count reaches far past the table and must be cut to its five columns without
    // overflowing: 2 + INT32_MAX does not fit an int32_t.
    SetColumns({.flags = kHidden, .first = 2, .count = INT32_MAX});
    SetRow({.flags = kHidden, .first = 0, .count = 3});
    SetRow({.size = 150, .first = 3, .count = 2});

    const std::string column = "<col width=10 style=\"width:7.50pt;\">";
    const std::string row = "<tr height=10 style=\"height:7.50pt;\"><td height=10></td><td height=10></td></tr>";
    // Two columns and two rows of 150 twips remain, 10 pixels each, so the table is 20 by 20.
    // Hidden lines leave neither a col, a row nor a cell.
    EXPECT_EQ(FragmentOf(Page()), "<table width=20 height=20 style=\"border-collapse:collapse;width:15.00pt;\">" +
                                      column + column + row + row + "</table>");
}

TEST_F(Exporter, HiddenLinesLeaveAMergeOnceWheneverTheyAreKnown) {
    BeginTable(1, 5);
    SetColumns({.flags = kHidden, .size = 15, .first = 1});
    SelectRow(0);
    SetCell({.column = 0}, Text(u"a"));
    Merge({.lastColumn = 4});
    // Column 1 was hidden before the merge and column 3 after it. Each is taken off exactly once:
    // five columns less two give colspan=3 and 300 pixels, without the pixel that each hidden
    // column's size would add.
    SetColumns({.flags = kHidden, .size = 15, .first = 3});

    EXPECT_THAT(FragmentOf(Page()), HasSubstr("<tr height=20><td x:str colspan=3 height=20 width=300>a</td></tr>"));
}

TEST_F(Exporter, AMergeWhoseFirstCellIsHiddenMovesToItsFirstVisibleOne) {
    BeginTable(3, 4);
    SetColumns({.flags = kHidden, .first = 0});
    SetRow({.flags = kHidden, .first = 0});
    // The cell lands in the hidden row 0, which SetRow has just made current, and its extents
    // cover rows 0 to 2 and columns 0 to 2.
    SetCell({.column = 0, .columnExtent = 2, .rowExtent = 2}, Text(u"a"));
    SelectRow(1);
    SetCell({.column = 1}, Text(u"covered"));
    SetCell({.column = 3}, Text(u"b"));
    // The same area is given a second time and must not count twice. Without row 0 and column 0 it
    // is two by two and starts at row 1, column 1; text and link move there, and "covered" is
    // dropped.
    Merge({.lastRow = 2, .lastColumn = 2});
    AddLink({.address = u"x"});

    EXPECT_THAT(FragmentOf(Page()),
                HasSubstr("<col width=100><tr height=20>"
                          "<td colspan=2 rowspan=2 x:str height=40 width=200><a href=\"x\">a</a></td>"
                          "<td x:str height=20 width=100>b</td></tr><tr height=20><td height=20></td></tr></table>"));
}

TEST_F(Exporter, AMergeTakesTheFarBordersOfItsLastCell) {
    XfRecord& corner = NewFormat();
    corner.SetBorderStyle(ov::BorderSide::Bottom, ov::LineStyle::Thick);
    AddFormat(0, NewFormat());
    AddFormat(1, NewFormat());
    styles_->AddXfWithParent(2, &corner, &corner.mask, 0);
    BeginTable(1, 1);
    SelectRow(0);
    // The table was begun with a single cell and grows to two by two to hold these extents, which
    // is what makes row 1 selectable below.
    SetCell({.column = 0, .xfIndex = 1, .columnExtent = 1, .rowExtent = 1}, Text(u"a"));
    SelectRow(1);
    // The cell is covered and never written itself, but it lies in the merge's bottom right
    // corner, so its bottom border becomes that of the whole area.
    SetCell({.column = 1, .xfIndex = 2}, nullptr);

    EXPECT_THAT(FragmentOf(Page()), HasSubstr("border-bottom: 2.67px solid #000000;height:30.00pt;width:150.00pt;\">a"
                                              "</td></tr><tr height=20></tr></table>"));
}

// Also when the merge comes apart from the cell, and whether the cell's format is shared by others or not.
TEST_F(Exporter, AMergeWithoutACellTakesTheFarBordersOfItsLastCell) {
    XfRecord& corner = NewFormat();
    corner.SetBorderStyle(ov::BorderSide::Bottom, ov::LineStyle::Thick);
    AddFormat(0, NewFormat());
    AddFormat(1, NewFormat());
    AddFormat(2, corner);
    BeginTable(2, 2);
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 1}, Text(u"a"));
    SetCell({.column = 1, .xfIndex = 1}, Text(u"b"));
    SelectRow(1);
    SetCell({.column = 0, .xfIndex = 1}, Text(u"c"));
    SetCell({.column = 1, .xfIndex = 2}, nullptr);
    // The merge arrives after its cells were filled. The first cell must still find the format of
    // the cell at row 1, column 1, though "b" and "c" share its own format 1.
    Merge({.lastRow = 1, .lastColumn = 1});

    EXPECT_THAT(FragmentOf(Page()), HasSubstr("border-bottom: 2.67px solid #000000;\">a</td>"));
}

TEST_F(Exporter, LinksCoverTheirAreaInTheirOwnSheetAndNeverNest) {
    BeginTable(1, 1);
    BeginTable(2, 2);
    // The area is cut to the table that was begun last; the one before it gets no link.
    AddLink({.address = u"all", .rowExtent = INT32_MAX, .columnExtent = INT32_MAX});
    // The later link replaces the earlier one in its cell, because an a element must not hold
    // another. The link at row -1 touches no cell.
    AddLink({.address = u"last", .firstRow = 1, .firstColumn = 1});
    AddLink({.address = u"nowhere", .firstRow = -1});

    const std::string all = "<td height=20><a href=\"all\"></a></td>";
    EXPECT_THAT(FragmentOf(Page()), AllOf(HasSubstr("<tr height=20><td height=20></td></tr></table><table"),
                                          testing::EndsWith("<tr height=20>" + all + all + "</tr><tr height=20>" + all +
                                                            "<td height=20><a href=\"last\"></a></td></tr></table>")));
}

TEST_F(Exporter, TheSizeOfATableIsBounded) {
    // About 17 thousand million cells are refused, and so is a negative count; the caller learns
    // of it by false. The 65536 by 256 sheet below is accepted.
    EXPECT_FALSE(BeginTable(1 << 20, 1 << 14));
    EXPECT_FALSE(BeginTable(-1, 1));
    ASSERT_TRUE(BeginTable({.defaultRowHeight = INT32_MAX,
                            .sheetRowCount = 65536,
                            .sheetColumnCount = 256,
                            .defaultColumnWidth = 15,
                            .columnCount = 256,
                            .rowCount = 65536,
                            .lastColumn = -1,
                            .lastRow = 29}));
    // Neither a merge that ends past the sheet nor one that ends before it starts is cut to fit:
    // both are dropped, so no span appears.
    Merge({.lastRow = INT32_MAX, .lastColumn = INT32_MAX});
    Merge({.firstRow = 2, .lastRow = 1});

    EXPECT_THAT(FragmentOf(Page()),
                AllOf(testing::StartsWith("<table width=1 height=4294967280 "), Not(HasSubstr("span"))));
}

TEST_F(Exporter, AClassNamesItsOwnRuleInAnyOrderOfIndexes) {
    XfRecord& percent = NewFormat();
    percent.ownNumFmt.SetText(u"percent");
    styles_->AddStyleName(u"percent", u"0%");
    // The class number follows the order of adding, not the index: format 40 comes first and is
    // ov0, with its rule before that of td. Its number format is a style name, looked up to give
    // 0%.
    AddFormat(40, percent);
    AddFormat(0, NewFormat());
    BeginTable(1, 2);
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 40}, nullptr);
    // Index 41 was never added; its cell is written without a class.
    SetCell({.column = 1, .xfIndex = 41}, nullptr);

    const std::string page = Page();
    EXPECT_THAT(FragmentOf(page), AllOf(HasSubstr("<td class=ov0 "), HasSubstr("<td height=20 width=100></td>")));
    EXPECT_THAT(StyleSheetOf(page), testing::ContainsRegex("\\.ov0\\{[^}]*mso-number-format:'0%'[^}]*\\}td\\{"));
}

TEST_F(Exporter, OnlyEqualFormatsAreFolded) {
    const XfRecord& first = NewFormat();
    // A twin takes over the font and number format of the first, so that it differs only in what
    // is set on it afterwards.
    const auto twin = [&]() -> XfRecord& {
        XfRecord& format = NewFormat();
        format.font = first.font;
        format.numFmt = first.numFmt;
        return format;
    };
    XfRecord& shrunk = twin();
    shrunk.shrinkToFit = true;
    XfRecord& partial = twin();
    partial.mask.Set(ov::XfField::Wrap, false);

    EXPECT_EQ(AddFormat(0, first), 0);
    // AddFormat answers the index of the equal format already there, or its own index if there is
    // none. A field that differs only in the mask, as in the last case, is enough to keep two
    // formats apart.
    EXPECT_EQ(AddFormat(1, twin()), 0);
    EXPECT_EQ(AddFormat(2, shrunk), 2);
    EXPECT_EQ(AddFormat(3, partial), 3);
    // The count includes the folded format.
    EXPECT_EQ(styles_->EndXfs(), 4);
}

TEST_F(Exporter, BrokenFormatsTakeTheDefault) {
    XfRecord& raised = NewFormat();
    // The name fills its whole array with no terminating zero, so a reader has to stop at the
    // array's 32 characters.
    std::fill_n(raised.ownFont.face, std::size(raised.ownFont.face), u'f');
    raised.ownFont.escapement = ov::Escapement::Superscript;
    raised.ownFont.color = 63;
    styles_->AddFonts(&raised.ownFont, 1);
    // A missing format, a parent index and a default index that lead nowhere: the page must still
    // be written.
    styles_->AddXfWithParent(0, nullptr, nullptr, 0);
    styles_->AddXfWithParent(1, &raised, &raised.mask, 999);
    styles_->SetDefaultIndex(500);
    BeginTable(1, 1);
    SelectRow(0);
    SetCell({.column = 0, .xfIndex = 1}, MakeToken(CreateIntToken, 42));

    const std::string page = Page();
    // The cell's own font is raised, so its text goes into a span of that font's class even though
    // no runs were given.
    EXPECT_THAT(FragmentOf(page), HasSubstr("><span class=font0>42</span></td>"));
    EXPECT_THAT(StyleSheetOf(page),
                HasSubstr(".font0{color:#000000;font-size:10.0pt;font-family:" + std::string(32, 'f') + ';'));
}

// A host drives all its exporters alike, and goes by what these slots answer.
TEST_F(Exporter, SlotsOfOtherExportersGiveFixedAnswers) {
    AddFormat(0, NewFormat());
    BeginTable(1, 1);
    SelectRow(0);

    EXPECT_THAT((std::array{exporter_->Slot3(), exporter_->Slot7(1), exporter_->Slot15(1, 1), exporter_->Slot16(1, 1)}),
                ElementsAre(0, 0, E_FAIL, E_FAIL));
    EXPECT_EQ(styles_->Slot9(), 1);
    EXPECT_EQ(book_->Slot0(), 0);
    EXPECT_THAT((std::array{sheet_->Slot0(), sheet_->Slot1(), sheet_->Slot9(1)}), ElementsAre(-1, 1, 0));
    EXPECT_THAT((std::array{table_->Slot0(), table_->Slot3(), table_->Slot6(), table_->Slot9(), table_->Slot12()}),
                ElementsAre(0, 0, 0, 1, 1));
    uint32_t value = 0;
    // The slot writes through the pointer and hands the same pointer back.
    EXPECT_EQ(table_->Slot18(&value), &value);
    EXPECT_EQ(value, 1u);

    // The rest answer nothing, and must leave the table as it is.
    exporter_->Slot4();
    exporter_->Slot8(1);
    using per_imp::IStyles, per_imp::IOvBook, per_imp::IWorkSheet, per_imp::ITable;
    for (const auto slot : {&IStyles::Slot2, &IStyles::Slot5, &IStyles::Slot6, &IStyles::Slot11})
        (*styles_.*slot)();
    for (const auto slot : {&IOvBook::Slot1, &IOvBook::Slot4, &IOvBook::Slot5, &IOvBook::Slot7, &IOvBook::Slot8})
        (book_->*slot)();
    book_->Slot2(1, 1, 1, 1, 1, 1);
    book_->Slot3(1, 1, 1);
    book_->Slot6(1, 1, 1);
    sheet_->Slot4(1, 1, 1, 1, 1, 1, 1);
    sheet_->Slot5(1, 1, 1, 1, 1, 1);
    for (const auto slot : {&IWorkSheet::Slot6, &IWorkSheet::Slot7, &IWorkSheet::Slot8})
        (sheet_->*slot)(1);
    sheet_->Slot10();
    sheet_->Slot11(1, 1);
    for (const auto slot :
         {&ITable::Slot1, &ITable::Slot4, &ITable::Slot7, &ITable::Slot10, &ITable::Slot13, &ITable::Slot21})
        (table_->*slot)();
    table_->Slot2(1, 1, 1, 1);
    table_->Slot5(1, 1, 1);
    table_->Slot8(1);

    // The cell goes to the table and row chosen before the slots were called, so this fails if one
    // of them moved the current row or began something new.
    SetCell({.column = 0, .xfIndex = 0}, Text(u"kept"));
    EXPECT_THAT(FragmentOf(Page()), HasSubstr(">kept</td>"));
}

}  // namespace
