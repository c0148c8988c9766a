/*
 * Drives the clipboard handlers with small books and checks the HTML that comes out. One test pins
 * a whole page to the byte, and the rest take one rule at a time: start-up, value types, style
 * inheritance, bounds, merges and the border between sheets. Colors and styles go in before the
 * book that refers to them. Fonts and styles are numbered from 0 in the order they arrive, and the
 * rules .fontN and .ovN carry those numbers.
 */
#include "clipboard_fixture.h"

namespace {

using ov::XfField;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using Type = ContentValueType;

// A field's value serves as its bit in PresentMask. The attribute is a 32-bit number, so the field
// must fit into that.
int32_t LowMask(XfField field) {
    return static_cast<int32_t>(field);
}

// Covers in one page what the handlers pass on, so a change in any attribute, space or line break
// shows here. The steps below feed values whose traces can be found in the expected text.
TEST_F(Clipboard, WritesThisPageByteForByte) {
    Open(Id::Colors);
    // Replaces one palette entry, which the left border uses as #123456. Colors 10 and 13 are not
    // set here and come out as #FF0000 and #FFFF00.
    Put(Id::Color, {{Key::Index, 9}, {Key::Color, 0x123456}});
    Close();
    Open(Id::Styles);
    Open(Id::Fonts);
    Put(Id::Font);
    // The second font is number 1 and becomes .font1. Its height is in twentieths of a point, so
    // 220 gives 11.0pt.
    Put(Id::Font,
        {{Key::Face, u"Arial"}, {Key::FontHeight, 220}, {Key::Color, 10}, {Key::Bold, 1}, {Key::Escapement, 2}});
    Close();
    // Style 0 has no attributes and supplies the defaults of the td rule.
    Put(Id::Style);
    // A mask of -1 has all bits set, so style 1 counts as giving each field itself.
    Open(Id::Style, {{Key::PresentMask, -1}});
    Put(Id::Alignment, {{Key::HorizontalAlignment, 2}, {Key::Rotation, -45}});
    Open(Id::Borders);
    Put(Id::Border, {{Key::BorderPosition, ContentBorder::Left}, {Key::LineStyle, 7}, {Key::Color, 9}});
    Put(Id::Border, {{Key::BorderPosition, ContentBorder::Bottom}, {Key::LineStyle, 2}});
    Close();
    Put(Id::NumberFormat, {{Key::NumberFormat, u"0.0"}});
    Put(Id::Protection, {{Key::FormulaHidden, 1}});
    Put(Id::Interior, {{Key::Pattern, 1}, {Key::Color, 13}});
    Close(2);

    OpenBookAndSheet();
    Open(Id::Table, {{Key::RowCount, 2}, {Key::ColumnCount, 2}});
    // In pixels 1000 / 15 is cut to 66, while the style keeps the exact 1000 / 20 = 50.00pt. With
    // 72 for the first column the table is 138 wide, which is 103.50pt.
    Put(Id::Column, {{Key::Index, 1}, {Key::ColumnWidth, 1000}});
    // Likewise 400 twips give 26 pixels but 20.00pt on the row. The cell's style is reckoned back
    // from the pixels: 26 * 0.75 = 19.50pt.
    Open(Id::Row, {{Key::Index, 0}, {Key::RowHeight, 400}});
    // Without an index the cell lands in column 0. The page shows ShownText, and x:num keeps the
    // full value.
    Put(Id::Cell,
        {{Key::StyleNumber, 1}, {Key::ValueType, Type::Number}, {Key::Value, u"3.51"}, {Key::ShownText, u"3.5"}});
    Open(Id::Cell, {{Key::Index, 1}, {Key::ValueType, Type::Text}, {Key::Value, u"CO2"}, {Key::IsString, 1}});
    Open(Id::Runs);
    // The run starts at character 2, so "CO" stays bare and only "2" gets the span of font 1.
    Put(Id::Run, {{Key::Index, 2}, {Key::RunFont, 1}});
    Close(4);
    // An extent counts the columns beyond the first, so 1 becomes colspan=2.
    Put(Id::MergedCells, {{Key::FirstRow, 1}, {Key::ColumnExtent, 1}});
    // The location wins over the address and gets a # in front. The link's row defaults to 0, so
    // it lands on the second cell of the first row.
    Put(Id::Hyperlink, {{Key::LinkAddress, u"replaced"}, {Key::LinkLocation, u"Sheet2!A1"}, {Key::LinkColumn, 1}});
    Close(3);

    // StartHTML is the length of the header itself, 105 bytes. The other offsets move with the
    // text before them, so an edit to the expected markup means new numbers as well.
    EXPECT_EQ(
        Page(),
        "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000001910\r\n"
        "StartFragment:0000001137\r\nEndFragment:0000001870\r\n"
        "<html  xmlns:o=\"urn:schemas-microsoft-com:office:office\"  xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
        "  xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n"
        "<head>\r\n<meta  http-equiv=Content-Type  content=\"text/html; charset=utf-8\">\r\n<style>\r\n"
        "<!--.font1\r\n{color:#FF0000;\r\nfont-size:11.0pt;\r\nfont-family:Arial;\r\nfont-weight:700;\r\n"
        "font-style:normal;\r\ntext-decoration:none;\r\nvertical-align:sub;\r\n}"
        "td\r\n{color:#000000;\r\nfont-size:12.0pt;\r\nfont-family:宋体;\r\nfont-weight:400;\r\nfont-style:normal;\r\n"
        "text-decoration:none;\r\ntext-align:general;\r\nvertical-align:middle;\r\nmso-number-format:General;\r\n"
        "mso-protection:locked visible;\r\n}"
        ".ov1\r\n{color:#000000;\r\nfont-size:12.0pt;\r\nfont-family:宋体;\r\nfont-weight:400;\r\nfont-style:normal;"
        "\r\n"
        "text-decoration:none;\r\ntext-align:center;\r\nvertical-align:middle;\r\nmso-rotate:-45;\r\n"
        "border-left: .67px dotted #123456;\r\nborder-bottom:1.6px solid #000000;\r\nbackground:#FFFF00;\r\n"
        "mso-pattern:none none;\r\nmso-number-format:'0\\.0';\r\nmso-protection:locked hidden;\r\n}-->\r\n"
        "</style>\r\n\r\n</head>\r\n<body>\r\n<!--StartFragment-->\r\n"
        "<table  width=138  height=45  style=\"border-collapse:collapse;width:103.50pt;\">\r\n"
        "<col  width=72>\r\n<col  width=66  style=\"width:50.00pt;\">\r\n"
        "<tr  height=26  style=\"height:20.00pt;\">\r\n"
        "<td  class=ov1  x:num=\"3.51\"  height=26  width=72  style=\"color:#000000;font-size:12.0pt;font-weight:400;"
        "font-style:normal;text-decoration:none;text-align:center;vertical-align:middle;mso-rotate:-45;"
        "border-left: .67px dotted #123456;border-bottom:1.6px solid #000000;background:#FFFF00;mso-pattern:none none;"
        "mso-protection:locked hidden;height:19.50pt;width:54.00pt;\">3.5</td>"
        "<td  x:str=\"CO2\"  height=26  width=66><a  href=\"#Sheet2!A1\">CO<span  class=font1>2</span></a></td>\r\n"
        "</tr>\r\n<tr  height=19>\r\n<td  colspan=2  height=19></td>\r\n</tr>\r\n\r\n</table>\r\n"
        "<!--EndFragment-->\r\n</body>\r\n\r\n</html>\r\n");
}

// Works without the fixture, whose SetUp would already have opened the root. The parts that belong
// under the root are turned down with E_INVALIDARG before the start, and a cell, which does not
// belong there, with E_FAIL.
TEST(ClipboardRoot, TakesOnlyMediaBeforeItHasStarted) {
    KComPtr<IKElementHandler> root, child;
    RFDocument* document = nullptr;
    ASSERT_EQ(_trfm_ss_GetHtmlDOMHandler(root.Put(), &document), S_OK);
    const OwnedDocument owner(document);

    for (const uint32_t id : {ContentId::Styles, ContentId::Book, ContentId::Fonts, ContentId::Colors})
        EXPECT_EQ(root->EnterSubElement(id, child.Put()), E_INVALIDARG);
    EXPECT_EQ(root->EnterSubElement(ContentId::Cell, child.Put()), E_FAIL);
    EXPECT_EQ(root->EnterSubElement(ContentId::Mediums, child.Put()), S_OK);
}

// The type picks the attribute and the value goes behind it. A number is passed on as text,
// escaped but not parsed; a boolean is TRUE for anything but 0 in these cases; an error code
// without a literal, such as 9, leaves an empty attribute and an empty cell.
TEST_F(Clipboard, ValuesKeepTheirTypes) {
    const struct {
        Type type;
        const char16_t* value;
        const char* written;
    } cases[] = {
        {Type::Integer, u"\"<", " x:num=\"&quot;&lt;\" height=20 width=100>&quot;&lt;"},
        {Type::Text, u"a", " height=20 width=100>a"},
        {Type::Boolean, u"0", " x:bool=\"FALSE\" height=20 width=100>FALSE"},
        {Type::Boolean, u"-1", " x:bool=\"TRUE\" height=20 width=100>TRUE"},
        {Type::Error, u"7", " x:err=\"#N/A\" height=20 width=100>#N/A"},
        {Type::Error, u"9", " x:err=\"\" height=20 width=100>"},
    };
    OpenBookAndSheet();
    // One column for each case, so that the cells form a single row that can be compared as a
    // whole.
    OpenTable(1, std::size(cases));
    Open(Id::Row, {{Key::Index, 0}});
    std::string row = "<tr height=20>";
    int32_t column = 0;
    for (const auto& [type, value, written] : cases) {
        Put(Id::Cell, {{Key::Index, column++}, {Key::ValueType, type}, {Key::Value, value}});
        row += std::string("<td") + written + "</td>";
    }
    Close(4);
    EXPECT_THAT(FragmentOf(Page()), HasSubstr(row + "</tr>"));
}

// Styles 1, 4 and 5 are each other's parents in a ring, and 6 names a parent that does not exist;
// both must still resolve. Style 1 takes Wrap from 4 and Indent from 5. Style 2 equals 1 and folds
// into it, while 3 differs by its own ShrinkToFit and keeps its class.
TEST_F(Clipboard, StylesInheritAlongTheirChainAndFoldOnlyWhenEqual) {
    const auto putStyle = [this](int32_t parent, XfField field, host::AttributeList alignment) {
        Open(Id::Style, {{Key::ParentStyle, parent}, {Key::PresentMask, LowMask(field)}});
        Put(Id::Alignment, std::move(alignment));
        Close();
    };
    Open(Id::Styles);
    Put(Id::Style);
    putStyle(4, XfField::ShrinkToFit, {});
    putStyle(4, XfField::ShrinkToFit, {});
    putStyle(4, XfField::ShrinkToFit, {{Key::ShrinkToFit, 1}});
    putStyle(5, XfField::Wrap, {{Key::Wrap, 1}});
    putStyle(1, XfField::Indent, {{Key::Indent, 2}});  // closes a loop
    putStyle(99, XfField::Rotation, {{Key::Rotation, 30}, {Key::VerticalText, 1}});
    Close();

    OpenBookAndSheet();
    OpenTable(1, 4);
    Open(Id::Row, {{Key::Index, 0}});
    int32_t column = 0;
    // Style 2 is written as ov1, its equal. Number 7 is past the end of the list, so its cell gets
    // no class.
    for (const int32_t style : {2, 3, 6, 7})
        Put(Id::Cell, {{Key::Index, column++}, {Key::StyleNumber, style}});
    Close(4);

    const std::string page = Page();
    // The greedy gaps are enough here because the classes must appear in the order of the cells.
    EXPECT_THAT(FragmentOf(page), ContainsRegex("class=ov1 .*class=ov3 .*class=ov6 .*<td height=20 width=100></td>"));
    // The number format follows the indent at once, so the ShrinkToFit that style 1 sets without a
    // value writes nothing. [^}]* keeps a match inside one rule. For style 6, vertical text wins
    // over the rotation of 30.
    EXPECT_THAT(StyleSheetOf(page), AllOf(HasSubstr(".ov1{text-align:general;vertical-align:middle;white-space:normal;"
                                                    "mso-char-indent-count:2;mso-number-format"),
                                          ContainsRegex("\\.ov3\\{[^}]*shrinktofit"),
                                          ContainsRegex("\\.ov6\\{[^}]*layout-flow:vertical"), Not(HasSubstr(".ov2"))));
}

// A refusal must leave the document usable: the test goes on after each throw, and the page at the
// end is still written.
TEST_F(Clipboard, IndexesOutsideTheirListsAreRefused) {
    Open(Id::Colors);
    // The nearest indexes on either side of the palette's 0 to 63.
    for (const int32_t index : {-1, 64})
        EXPECT_THROW(Put(Id::Color, {{Key::Index, index}}), host::SaveError);
    Close();
    Open(Id::Styles);
    Open(Id::Fonts);
    // A face name is cut to 31 characters rather than refused, as the last check shows.
    Put(Id::Font, {{Key::Face, std::u16string(100, u'f')}});
    Close();
    Open(Id::Style);
    // Only font 0 has been added.
    EXPECT_THROW(Put(Id::StyleFont, {{Key::Index, 1}}), host::SaveError);
    Close(2);

    OpenBookAndSheet();
    OpenTable(1, 1);
    // Opening a row past the end is allowed; the cell in it is what gets refused.
    Open(Id::Row, {{Key::Index, 1}});
    EXPECT_THROW(Put(Id::Cell, {{Key::Value, u"<lost>"}}), host::SaveError);
    Close(3);
    Open(Id::Sheet);
    // 2^20 rows by 2^14 columns would be 2^34 cells.
    EXPECT_THROW(OpenTable(1 << 20, 1 << 14), host::SaveError);

    EXPECT_THAT(Page(), AllOf(HasSubstr("font-family:" + std::string(31, 'f') + ';'), Not(HasSubstr("lost"))));
}

// The merged cell has style 1, which has no border, and the cell it covers has style 2 with a
// right one. The border must end up on the td that spans both, as an addition to its own style.
TEST_F(Clipboard, AMergeTakesTheFarBordersOfItsLastCellsClass) {
    Open(Id::Styles);
    Put(Id::Style);
    Put(Id::Style, {{Key::PresentMask, LowMask(XfField::Wrap)}});
    Open(Id::Style, {{Key::PresentMask, LowMask(XfField::RightStyle)}});
    Open(Id::Borders);
    Put(Id::Border, {{Key::BorderPosition, ContentBorder::Right}, {Key::LineStyle, 1}});
    Close(3);
    OpenBookAndSheet();
    OpenTable(1, 2);
    Open(Id::Row, {{Key::Index, 0}});
    Put(Id::Cell, {{Key::StyleNumber, 1}, {Key::ColumnExtent, 1}});
    Put(Id::Cell, {{Key::Index, 1}, {Key::StyleNumber, 2}});
    Close(4);

    // The width is that of both columns: 200 pixels, or 150.00pt.
    EXPECT_THAT(FragmentOf(Page()), HasSubstr("width:150.00pt;border-right: .67px solid #000000;\"></td></tr>"));
}

// Three sheets, each of which would spoil the next if state were kept: hidden columns, a link
// without a table, and then a plain table that must show neither.
TEST_F(Clipboard, NothingCarriesOverFromSheetToSheet) {
    OpenBookAndSheet();
    OpenTable(1, 3);
    // The repeat count adds one more column, so 0 and 1 are hidden and a single one of 100 pixels
    // remains.
    Put(Id::Column, {{Key::Index, 0}, {Key::Hidden, 1}, {Key::RepeatCount, 1}});
    Close(2);

    Open(Id::Sheet);
    // With no table in this sheet the link has nowhere to go, and the sheet writes nothing.
    Put(Id::Hyperlink, {{Key::LinkAddress, u"no table"}, {Key::LinkColumn, 2}});
    Close();

    Open(Id::Sheet);
    // A link may come before its table and a merge after it; both still reach the first cell.
    Put(Id::Hyperlink, {{Key::LinkAddress, u"early"}});
    OpenTable(1, 2);
    Open(Id::Row, {{Key::Index, 0}});
    Put(Id::Cell, {{Key::Value, u"<"}});
    Close(2);
    Put(Id::MergedCells, {{Key::ColumnExtent, 1}});
    Close(2);

    EXPECT_EQ(FragmentOf(Page()),
              "<table width=100 height=20 style=\"border-collapse:collapse;width:75.00pt;\"><col width=100>"
              "<tr height=20><td height=20></td></tr></table>"
              "<table width=200 height=20 style=\"border-collapse:collapse;width:150.00pt;\">"
              "<col width=100><col width=100>"
              "<tr height=20><td colspan=2 height=20 width=200><a href=\"early\">&lt;</a></td></tr></table>");
}

// Row 65536 would turn into row 0 if it were kept in 16 bits. The merge covers the last two of the
// 65538 rows, so the first of them has a cell 40 pixels high and the other is left empty.
TEST_F(Clipboard, AMergeMayLieBeyondRow65535) {
    OpenBookAndSheet();
    OpenTable(65538, 1);
    Close();
    Put(Id::MergedCells, {{Key::FirstRow, 65536}, {Key::RowExtent, 1}});
    Close(2);
    EXPECT_TRUE(FragmentOf(Page()).ends_with("<td rowspan=2 height=40></td></tr><tr height=20></tr></table>"));
}

}  // namespace
