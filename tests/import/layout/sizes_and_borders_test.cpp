/*
 * Lays out pages and checks the row heights, column widths, borders and alignment that result, as
 * well as how single lengths are read. Heights, Widths and Lines each reduce a page to a short
 * text, so that a case is one line of markup and one of numbers or letters. Sizes are in
 * twentieths of a point, with 15 to a pixel, and -1 stands for a size that the page does not give.
 */
#include <gtest/gtest.h>

#include "import/layout/lengths.h"
#include "support/laid_out_page.h"

namespace {

using cssengine::BorderSide;
using cssengine::BorderStyle;

// Takes only the rows and adds the table around them, unlike Widths and Lines, which take a whole
// page.
std::string Heights(const std::string& rows) {
    const LaidOutPage page("<table>" + rows + "</table>");
    std::string heights;
    for (const BodyRowInfo& row : page.Grid().rows)
        heights += (heights.empty() ? "" : " ") + std::to_string(row.height);
    return heights;
}

// As "first-last:width".
std::string Widths(const std::string& markup) {
    const LaidOutPage page(markup);
    std::string widths;
    // Neighbouring columns of one width may share an entry; first and last count from zero and
    // both belong to it.
    for (const BodyColumnInfo& column : page.Grid().columns) {
        widths += (widths.empty() ? "" : " ") + std::to_string(column.first) + '-' + std::to_string(column.last) + ':' +
                  std::to_string(column.width);
    }
    return widths;
}

// For each cell, the first letters of the sides that have a line.
std::string Lines(const std::string& markup) {
    // The order here is the order of the letters in the result, so changing it breaks the expected
    // texts.
    constexpr std::pair<BorderSide, char> kSides[] = {
        {BorderSide::Left, 'l'}, {BorderSide::Top, 't'}, {BorderSide::Right, 'r'}, {BorderSide::Bottom, 'b'}};
    const LaidOutPage page(markup);
    std::string lines;
    for (size_t cell = 0; cell < page.Grid().cells.size(); ++cell) {
        for (const auto& [side, letter] : kSides) {
            const BorderStyle style = page.StyleOfCell(cell).GetBorder(side).style;
            lines += style == BorderStyle::None || style == BorderStyle::Unset ? '.' : letter;
        }
        // The blank also follows the last cell, which is why the expected texts end with one.
        lines += ' ';
    }
    return lines;
}

TEST(Sizes, ARowIsAsTallAsItsTallestCell) {
    // Cells win over their row: 10 pixels and 12pt make 150 and 240, so the row gets 240 and not
    // its own 600. A cell over two rows does not count, and a row without sized cells falls back
    // on its own height. A row that stands for three shares 60pt as 400 each. Percentages, auto
    // and negative values count as not given, and a huge number stops at the largest int.
    const std::pair<const char*, const char*> cases[] = {
        {"<tr><td>a<tr height=20><td>b<tr style='height:30pt' height=20><td>c", "-1 300 600"},
        {"<tr height=40><td height=10>a<td style='height:12pt'>b", "240"},
        {"<tr><td rowspan=2 height=40>a<td height=10>b<tr height=20></tr>", "150 300"},
        {"<tr style='height:60pt;mso-xlrowspan:3'><td>a", "400 400 400"},
        {"<tr style='display:none;height:9pt'><td>a", "0"},
        {"<tr style='height:9pt;mso-height-source:userset;mso-height-alt:185'><td>a", "185"},
        {"<tr><td height=20>a<br>b", "300 300"},
        {"<tr height=50%><td>a<tr style='height:auto'><td>b<tr><td style='height:9%'>c<tr height=''><td>d",
         "-1 -1 -1 -1"},
        {"<tr height=20px><td>a<tr height=-5><td>b<tr height=1e99><td>c", "-1 -1 2147483647"},
    };
    for (const auto& [rows, expected] : cases)
        EXPECT_EQ(Heights(rows), expected) << rows;
}

TEST(Sizes, AColumnIsAsWideAsItsCellsOrElseItsCol) {
    // The character widths are in 256ths: 2925 is about 11.4 digits, which at 7 pixels each is 80
    // whole pixels, or 1200. With the 14pt font a digit takes 10 pixels, giving 114 and so 1710. A
    // percentage needs a base: 25% of 400 pixels is 100, or 1500, but without a table width it
    // gives -1 here.
    const std::pair<const char*, const char*> cases[] = {
        {"<table><col width=10 span=2><col style='width:30pt'><col width=9%><tr><td>a", "0-1:150 2-2:600 3-3:-1"},
        {"<table><col width=80><tr><td style='width:9pt'>a<tr><td style='width:12pt'>b", "0-0:240"},
        {"<table><tr><td colspan=2 style='width:9pt'>a<th width=10>b", "0-1:-1 2-2:150"},
        // Characters count only where no length is given, in whole pixels of the Normal style's digits.
        {"<table><col style='mso-width-source:userset;mso-width-alt:4256;width:9pt'><tr><td>a", "0-0:180"},
        {"<table><col width=9% style='mso-width-source:userset;mso-width-alt:2925'><tr><td>a", "0-0:1200"},
        {"<table><col width=0 style='display:none;mso-width-source:userset;mso-width-alt:2925'><tr><td>a", "0-0:1200"},
        {"<style>.style0{font-size:14pt}</style><table><col style='mso-width-source:userset;mso-width-alt:2925'>"
         "<tr><td>a",
         "0-0:1710"},
        {"<table><col span=2000000000 width=1><col><tr><td>a", "0-16383:15"},
        {"<p>a</p><table><col width=80><tr><td>b", ""},
        {"<div>a<table><col width=80><tr><td>b</tr></table></div>", "0-0:1200"},
        {"<table width=50%><tr><td style='width:50%'>a", "0-0:4590"},
        {"<table width=400><tr><th width=25%>a", "0-0:1500"},
        {"<table><tr><th width=25%>a<td style='width:75%'>b", "0-0:-1 1-1:-1"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(Widths(page), expected) << page;
}

TEST(Sizes, WidthsStayWithTheirCellsWhenTablesNest) {
    const std::string inner = "<td><table><tr><th width=30>b<th width=40>c</tr></table>";
    EXPECT_EQ(Widths("<table><tr><th width=10>a" + inner + "<th width=20>d"), "0-0:150 1-1:450 2-2:600 3-3:300");
    // The two col elements already fill 16384 columns, and the inner table adds one more. What lay
    // behind it moves right by one, and the last run is cut at column 16383.
    EXPECT_EQ(Widths("<table><col width=10 span=3><col width=20 span=16381><tr><td>a" + inner),
              "0-1:450 2-2:600 3-3:150 4-16383:300");
}

TEST(Sizes, LengthsAreReadLeniently) {
    using layout::LengthRecord;
    // A blank before the unit hides it, so "12 pt" counts as 12 pixels, or 180, and not as 240. A
    // percentage has no base here and becomes 0.
    const std::tuple<WStringView, LengthRecord, int> cases[] = {
        {u".5in", {0.5, units_type::In}, 720},   {u"-3MM", {-3, units_type::Mm}, -170},
        {u"12 pt", {12, units_type::None}, 180}, {u"80%", {80, units_type::Percent}, 0},
        {u"1pts", {1, units_type::Pt}, 20},      {u"2em", {2, units_type::Em}, 420},
        {u"", {0, units_type::None}, 0},
    };
    for (const auto& [text, length, twips] : cases) {
        EXPECT_EQ(layout::ParseNumberWithUnit(text), length) << WideToUtf8(text);
        // The cast drops the fraction: -3 mm is about -170.08 and gives -170.
        EXPECT_EQ(static_cast<int>(layout::ConvertLength(length)), twips) << WideToUtf8(text);
    }
}

TEST(Settings, RowsAndColumnsKeepTheirOwn) {
    const LaidOutPage page(
        "<table x:str><col class=c style='display:none;mso-outline-level:1'>"
        "<tr class=r "
        "style='mso-outline-level:2;mso-outline-parent:collapsed;mso-xlrowspan:2'><td>a<tr><td>b</tr></table>");
    const BodyGrid& grid = page.Grid();
    EXPECT_TRUE(grid.isTextTable);
    EXPECT_TRUE(grid.columns.at(0).hidden);
    EXPECT_EQ(grid.columns.at(0).outlineLevel, 1);
    EXPECT_EQ(grid.columns.at(0).className, u".c");
    // The first tr stands for two rows of the grid, and its class and outline are found on the
    // second of them, index 1. Index 2 is the next tr, which must not inherit them.
    EXPECT_EQ(grid.rows.at(1).className, u".r");
    EXPECT_EQ(grid.rows.at(1).outlineLevel, 2);
    EXPECT_TRUE(grid.rows.at(1).outlineParent);
    EXPECT_TRUE(grid.rows.at(2).className.IsEmpty());
    // One table marked as text is not enough when the page has another that is not.
    EXPECT_FALSE(LaidOutPage("<table x:str><tr><td>a</tr></table><table><tr><td>b</tr></table>").Grid().isTextTable);
}

TEST(Borders, MoveFromTheTableOntoItsCells) {
    const std::string bare = "<td style='border-style:none'>a";
    // A border attribute without a value draws lines, and a 0 with blanks around it does not.
    // Cells whose own style is none still get the outer frame, so the four cells of the second
    // case each keep two sides. A cell that is split into lines has its top only on the first and
    // its bottom only on the last.
    const std::pair<std::string, const char*> cases[] = {
        {"<table border><tr><td>a</tr></table><table border=' 0 '><tr><td>a</tr></table>", "ltrb .... "},
        {"<table border=1><tr>" + bare + bare + "<tr>" + bare + bare, "lt.. .tr. l..b ..rb "},
        {"<table border=1><tr><td>a<tr><td>a<td style='border:none'>a<td>a<tr><td>a", "ltrb ltrb .... ltrb ltrb "},
        {"<table border=1><tr><td>a<br>b<br>c", "ltr. l.r. l.rb "},
        {"<table border=1><tr>" + bare + "<br>" + bare, "lt.b .trb "},
        {"<table><tr><td style='border-top:1pt solid'><table><tr><td>a</tr></table>", ".t.. "},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(Lines(page), expected) << page;
    // The 2 on the table does not become the thickness of the cell's line, which stays 1.
    EXPECT_EQ(LaidOutPage("<table border=2><tr><td>a").StyleOfCell(0).GetBorderLeftWidth().number, 1);
}

TEST(Styles, CellsTakeTheAlignmentOfTheirRowAndStayShared) {
    using cssengine::TextAlign;
    const LaidOutPage page("<table border=1><tr align=right><td>a<td>b<td style='text-align:left'>c<tr><td>d");
    EXPECT_EQ(page.StyleOfCell(0).GetTextAlign(), TextAlign::Right);
    // Compares addresses: the two cells must share one style object, so a change made through one
    // of them would show in the other.
    EXPECT_EQ(&page.StyleOfCell(1), &page.StyleOfCell(0));
    EXPECT_EQ(page.StyleOfCell(2).GetTextAlign(), TextAlign::Left);
    EXPECT_EQ(page.StyleOfCell(3).GetTextAlign(), TextAlign::Unset);
}

}  // namespace
