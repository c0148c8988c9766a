/*
 * Imports small pages by the streaming road and checks the formats, runs and number formats that
 * their cells end up with. Stream writes the page to a scratch folder, imports it twice and
 * compares the two workbooks, so each test here also checks that the roads agree. Many tests
 * compare the format index of cells, because equal formats are expected to be stored once and
 * cells in different surroundings must not share one by mistake.
 */
#include <gmock/gmock.h>

#include "support/both_roads.h"
#include "support/files.h"

namespace {

using testing::HasSubstr;

// Also checks that the document road gives the same workbook.
KComPtr<host::Workbook> Stream(const std::string& table, const std::string& styleSheet = "") {
    // The folder must live until both imports have read the page.
    const ScratchFolder folder;
    const std::string path = folder.Write("page.htm", "<style>" + styleSheet + "</style>" + table);
    KComPtr<host::Workbook> book = StreamFile(path);
    if (!book)
        throw std::runtime_error("the streaming road gave up");
    EXPECT_EQ(JsonWithoutRestarts(*book), JsonWithoutRestarts(*ImportFile(path)));
    return book;
}

TEST(StreamedFormats, AStyleBecomesAFormat) {
    // Each expectation is a fragment of the JSON, so it also fixes the order of neighbouring keys.
    // The closing brace after the plain yellow fill shows that no pattern is written for it. The
    // size of 9000 points is held at 409.
    const std::pair<const char*, const char*> cases[] = {
        {"font:italic 700 9000pt Verdana;color:red;text-decoration:underline line-through",
         R"({"name": "Verdana", "size": 409, "bold": true, "italic": true, "strikethrough": true, )"
         R"("underline": "single", "color": "#FF0000"})"},
        {R"(mso-number-format:"yyyy\-mm\-dd\0022 h\0022")", R"("number_format": "yyyy-mm-dd\" h\"")"},
        {"background:yellow", R"(}, "fill": "#FFFF00"})"},
        {"background:yellow;mso-pattern:red gray-25",
         R"("fill": "#FFFF00", "pattern": "25% gray", "pattern_color": "#FF0000")"},
        {"border-left:1pt solid blue;border-top:.5pt dashed black",
         R"({"left": {"style": "medium", "color": "#0000FF"}, "top": {"style": "dashed", "color": "#000000"}})"},
        {"mso-protection:unlocked hidden", R"("locked": false, "formula_hidden": true)"},
    };
    for (const auto& [declarations, json] : cases) {
        const auto book = Stream("<table><tr><td class=c>a</td></tr></table>", ".c{" + std::string(declarations) + "}");
        EXPECT_THAT(ToJson(*book), HasSubstr(json));
    }
}

TEST(StreamedFormats, EqualCellsAreToldApartByWhatIsAroundThem) {
    // The first cell of each row has the same markup, and what differs is around it: the class of
    // the second row makes A2 italic, and the border belongs to the first table alone. That table
    // has three rows, so the cell of the second one is A4.
    const std::string cell = "<td class=c>a</td>";
    const auto book = Stream("<table style='border:1pt solid'><tr>" + cell + "</tr><tr class=sum>" + cell +
                                 "</tr><tr>" + cell + "<th>a</th></tr></table><table><tr>" + cell + "</tr></table>",
                             ".sum .c {font-style:italic}");
    EXPECT_FALSE(FormatAt(*book, "A1").font.italic);
    EXPECT_TRUE(FormatAt(*book, "A2").font.italic);
    EXPECT_EQ(CellAt(*book, "A3").format, CellAt(*book, "A1").format);
    EXPECT_TRUE(FormatAt(*book, "B3").font.bold);
    EXPECT_EQ(FormatAt(*book, "A1").attributes.BorderStyle(ov::BorderSide::Top), ov::LineStyle::Medium);
    EXPECT_EQ(FormatAt(*book, "A4").attributes.BorderStyle(ov::BorderSide::Top), ov::LineStyle::None);
}

TEST(StreamedFormats, ARecognisedValueBringsItsNumberFormat) {
    const auto book =
        Stream("<table><tr><td>5%</td><td>5</td><td class=d>5%</td></tr></table>", ".d {mso-number-format:'0.0%'}");
    EXPECT_EQ(FormatAt(*book, "A1").numberFormat, u"0%");
    EXPECT_EQ(FormatAt(*book, "B1").numberFormat, u"General");
    // A number format that the style gives wins over the 0% that the text would imply.
    EXPECT_EQ(FormatAt(*book, "C1").numberFormat, u"0.0%");
}

// The cell takes the format of its first text, and its runs start from there.
TEST(StreamedFormats, RunsStartFromTheCellsFontAndReturnToIt) {
    // The first text makes the whole cell bold, so the plain b after it needs a run at 1 that
    // restores the 9pt Verdana without bold, and c needs another at 2 for its colour. In B1 one
    // text covers the cell, hence no runs.
    const auto book = Stream("<table><tr><td><b>a</b>b<font color=red>c</font></td><td><b>whole</b></td></tr></table>",
                             "td {font-size:9pt;font-family:Verdana}");
    EXPECT_TRUE(FormatAt(*book, "A1").font.bold);
    EXPECT_THAT(ToJson(*book),
                HasSubstr(R"("runs": [{"start": 1, "font": {"name": "Verdana", "size": 9}}, )"
                          R"({"start": 2, "font": {"name": "Verdana", "size": 9, "color": "#FF0000"}}])"));
    EXPECT_TRUE(FormatAt(*book, "B1").font.bold);
    EXPECT_TRUE(book->SheetAt(0)->Data().cells.RunsOf(0, 1).empty());
}

// Cells mostly repeat the attributes of the cell above, but one that does not must not take its style.
TEST(StreamedFormats, ACellTakesTheStyleOfItsOwnAttributesRatherThanThatOfTheCellAbove) {
    // Rows 1 and 4 are alike and row 2 changes each cell. Row 3 returns to the class in the first
    // column, but drops the align and the color in the others, so that a missing attribute is
    // tested as well as a changed one.
    const auto book = Stream(
        "<table>"
        "<tr><td class=a>x</td><td align=left>x</td><td><font color=red>x</font></td></tr>"
        "<tr><td class=b>x</td><td align=right>x</td><td><font color=blue>x</font></td></tr>"
        "<tr><td class=a>x</td><td>x</td><td><font>x</font></td></tr>"
        "<tr><td class=a>x</td><td align=left>x</td><td><font color=red>x</font></td></tr>"
        "</table>",
        ".a {font-style:italic} .b {font-weight:700}");
    EXPECT_TRUE(FormatAt(*book, "A1").font.italic);
    EXPECT_TRUE(FormatAt(*book, "A2").font.bold);
    EXPECT_FALSE(FormatAt(*book, "A2").font.italic);
    for (const char* column : {"A", "B", "C"}) {
        SCOPED_TRACE(column);
        const auto at = [&](int row) { return CellAt(*book, column + std::to_string(row)).format; };
        // Compares indexes: equal ones show that the format of row 1 was found again after other
        // cells had come between.
        EXPECT_NE(at(1), at(2));
        EXPECT_EQ(at(4), at(1));
    }
    EXPECT_NE(CellAt(*book, "B3").format, CellAt(*book, "B1").format);
    EXPECT_NE(FormatAt(*book, "C1").font.color, FormatAt(*book, "C2").font.color);
}

TEST(StreamedFormats, EqualFormatsReachTheHostOnceEvenWhenNoTwoRowsAreAlike) {
    std::string rows;
    int formatsOfTwoRows = 0;
    for (int row = 0; row < 5000; ++row) {
        // The id makes the markup of every row unique without affecting its style, so a row can
        // never be recognised as a repeat of an earlier one.
        rows += "<tr id=r" + std::to_string(row) + " height=20><td>a</td><td class=c>a</td></tr>";
        // Two rows are enough to produce the formats that the markup can give. Their count is the
        // yardstick for 5000 rows, which avoids writing down a number that depends on how many
        // formats a new book starts with.
        if (row == 1)
            formatsOfTwoRows =
                Stream("<table>" + rows + "</table>", "table .c {font-style:italic}")->Data().formats.Count();
    }
    const auto book = Stream("<table>" + rows + "</table>", "table .c {font-style:italic}");
    EXPECT_EQ(book->Data().formats.Count(), formatsOfTwoRows);
    EXPECT_TRUE(FormatAt(*book, "B5000").font.italic);
}

}  // namespace
