/*
 * Checks what a page's cells become in the spreadsheet model: value and kind, formula, text,
 * format runs, formats, merges, column formats and filters. Each test writes a little markup,
 * builds a Model from it and asks for cells by row and column, counted from 0. ExcelPage takes
 * styles for the head and a body, and makes the page count as one of Excel's; on other pages cells
 * stay untyped. Formats are looked up in two steps, from a cell's formatIndex to the format or
 * font itself.
 */
#include "model_of_page.h"

namespace {

TEST(Cells, ExcelAttributesGiveTheValue) {
    // A declared value wins over the text shown. A known error name is found in lower case too and
    // kept as a number, while an unknown one leaves the shown text. The apostrophe before 007 is
    // taken off and remembered in `quoted`.
    const std::tuple<std::string, SsValueKind, WStringView> cases[] = {
        {"<td x:num='1234.5'>1,234.50", SsValueKind::Number, u"1234.5"},
        {"<td x:num='1234.5'>###", SsValueKind::Number, u"1234.5"},
        {"<td x:num>12", SsValueKind::Number, u"12"},
        {"<td x:bool='1'>TRUE", SsValueKind::Boolean, u"1"},
        {"<td x:err='#name?'>?", SsValueKind::Error, u"5"},
        {"<td x:err='#WHAT'>shown", SsValueKind::Error, u"shown"},
        {"<td x:str=\"'007\">007", SsValueKind::Text, u"007"},
        {"<td x:bool='1' x:str='later'>", SsValueKind::Text, u"later"},
        // A page that declares no value has its texts read back through their formats, into the values.
        {"<td style='mso-number-format:Fixed'>1.50", SsValueKind::Number, u"1.5"},
        {"<td style='mso-number-format:Fixed'>1.5 kg", SsValueKind::Untyped, u"1.5 kg"},
        {"<td style='mso-number-format:General'>$5", SsValueKind::Untyped, u"$5"},
        {"<td style='mso-number-format:\"\\@\"'>12", SsValueKind::FormattedText, u"12"},
    };
    for (const auto& [markup, kind, text] : cases) {
        const Model model(ExcelPage("", Row(markup)));
        EXPECT_EQ(model.Cell(0, 0).kind, kind) << markup;
        EXPECT_EQ(model.Cell(0, 0).text, text) << markup;
        EXPECT_EQ(model.Cell(0, 0).quoted, text == u"007") << markup;
    }
}

TEST(Cells, OtherPagesAndTextTablesAreNotTyped) {
    // Without Excel's marks the declared 1.25 still replaces the rounded 1.3, but as an untyped
    // text, and the formula is ignored. The 7 does not replace "#7".
    const Model plain(Row("<td x:num='1.25' x:fmla='=1'>1.3<td x:num='7'>#7"));
    EXPECT_EQ(plain.Cell(0, 0).text, u"1.25");
    EXPECT_EQ(std::pair(plain.Cell(0, 0).kind, plain.Cell(0, 0).isFormula), std::pair(SsValueKind::Untyped, false));
    EXPECT_EQ(plain.Cell(0, 1).text, u"#7");

    // The same cell outside such a table is read back as the number 1.5; x:str on the table keeps
    // it from being read as one.
    const Model textTable(ExcelPage("", "<table x:str><tr><td style='mso-number-format:Fixed'>1.50</table>"));
    EXPECT_EQ(textTable.Cell(0, 0).kind, SsValueKind::Untyped);
}

TEST(Cells, Formulas) {
    // The first cell has a formula of its own, the second one that belongs to the range B1:B2.
    const Model model(ExcelPage("", Row("<td x:fmla='=2*2' x:num>4<td x:arrayrange='B1:B2' x:fmla='=C1:C2'>")));
    EXPECT_TRUE(model.Cell(0, 0).isFormula);
    EXPECT_EQ(model.Cell(0, 0).Formula(), u"=2*2");
    EXPECT_FALSE(model.Cell(0, 0).IsArrayFormula());
    EXPECT_EQ(model.Cell(0, 1).ArrayRange(), u"B1:B2");
}

TEST(Cells, ALineBreakDoesNotRepeatADeclaredValue) {
    const Model model(ExcelPage("", Row("<td x:num='5'>5<br>kg")));
    EXPECT_EQ(model.Cell(0, 0).text, u"5");
    // Rows count from 0, so the break and the "kg" behind it have added no second row.
    EXPECT_EQ(model.Sheet().grid->lastRow, 0);
}

TEST(Cells, TextIsWhatThePageShows) {
    // Unknown tags vanish but keep their text, while ruby readings, islands and comments are left
    // out. No-break spaces in a spacerun become plain spaces; the one outside it stays U+00A0.
    const std::pair<std::string, WStringView> cases[] = {
        {"in <st1:City>Paris</st1:City>", u"in Paris"},
        {"<ruby>東京<rp>(</rp><rt>とうきょう</rt><rp>)</rp></ruby>", u"東京"},
        {"a" + Island("<w:Data>hidden</w:Data>") + "<!-- note -->b", u"ab"},
        {"x<br style='mso-data-placement:same-cell'>y", u"x\ny"},
        {"a<span style='mso-spacerun:yes'>&nbsp;&nbsp;</span>b&nbsp;", u"a  b\u00A0"},
        {"<p>12</p><p>34</p>56", u"12\n34\n56"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(Model(Row("<td>" + markup + "</td>")).Cell(0, 0).text, text) << markup;
    // Outside a table such a span can be a cell by itself.
    EXPECT_EQ(Model("<body><span style='mso-spacerun:yes'>&nbsp;a&nbsp;</span></body>").Cell(0, 0).text, u" a ");
}

TEST(Cells, ChangesOfFormatBecomeRuns) {
    const Model model(ExcelPage("", Row("<td>A<b>B</b><code>C</code><td><b>all</b><td x:num='1'>1.<b>00</b>")));
    const SsCell& mixed = model.Cell(0, 0);
    ASSERT_EQ(mixed.Runs().size(), 2u);
    // A run holds only its start and lasts until the next, and the text before the first has the
    // cell's own format. So A is plain, B starts a bold run at 1 and C ends it at 2.
    EXPECT_EQ(std::pair(mixed.Runs()[0].start, mixed.Runs()[1].start), std::pair(1u, 2u));
    EXPECT_EQ(model.Font(mixed.Runs()[0].format).weight, kSsBoldWeight);
    // The code element changes nothing here, so its run goes back to the format of the cell.
    EXPECT_EQ(mixed.Runs()[1].format, mixed.formatIndex);

    // Bold that covers the whole text moves into the cell's format and needs no run.
    EXPECT_TRUE(model.Cell(0, 1).Runs().empty());
    EXPECT_EQ(model.Font(model.Cell(0, 1).formatIndex).weight, kSsBoldWeight);
    // The page shows "1.00" with bold from position 2, but the stored value "1" is one character
    // long.
    EXPECT_TRUE(model.Cell(0, 2).Runs().empty()) << "the run lay past the end of the value";
}

TEST(Cells, TagsAndAttributesFormatTheirText) {
    const Model model(
        Row("<td><a href=x style='color:red'>link</a><td><font size=5>big</font><td><font size=9>odd</font>"
            "<td><sub>low</sub><td><u>under</u><td align=right>right<td align=center>centre"
            "<td bgcolor=yellow><b>filled</b><th>head"));
    const auto font = [&](int column) -> const SsFont& { return model.Font(model.Cell(0, column).formatIndex); };
    const auto format = [&](int column) -> const SsXf& { return model.Format(model.Cell(0, column).formatIndex); };
    // Colours are compared as palette indexes, not as RGB values. The link is underlined although
    // no rule says so.
    EXPECT_EQ(std::pair(int{font(0).color}, font(0).underline), std::pair(12, ov::Underline::Single));
    // Heights are in twentieths of a point: size 5 is 18 points, so 360. Size 9 lies outside the
    // HTML range of 1 to 7 and gets 12 points, not the largest size.
    EXPECT_EQ(font(1).height, 360);
    EXPECT_EQ(font(2).height, 240);
    EXPECT_EQ(font(3).escapement, ov::Escapement::Subscript);
    EXPECT_EQ(font(4).underline, ov::Underline::Single);
    EXPECT_EQ(format(5).horizontalAlignment, ov::HAlign::Right);
    EXPECT_EQ(format(6).horizontalAlignment, ov::HAlign::Center);
    EXPECT_EQ(format(7).backgroundColor, 13);
    // The data cell wraps its text; the header cell, which sets nothing, does not.
    EXPECT_TRUE(format(7).wrap);
    EXPECT_FALSE(format(8).wrap);
}

TEST(Cells, EqualStylesWithOtherAttributesOrParentsKeepTheirOwnFormats) {
    // The first two cells have no style and differ only in an attribute. In the last two the bold
    // elements are alike and only their parents differ, so a format found by the inner element
    // alone would give both the border.
    const Model model(Row("<td dir=rtl>a<td dir=ltr>b<td style='border-top:1pt solid'><b>c</b><td><b>d</b>"));
    const auto format = [&](int column) -> const SsXf& { return model.Format(model.Cell(0, column).formatIndex); };
    EXPECT_NE(format(0).tableIndex, format(1).tableIndex);
    EXPECT_TRUE(format(2).HasBorderStyle(ov::BorderSide::Top));
    EXPECT_FALSE(format(3).HasBorderStyle(ov::BorderSide::Top));
}

// The later rows find the formats of the first again, each by what the rules of its cell say.
TEST(Cells, RepeatedCellsFindTheFormatOfTheirOwnRules) {
    // The third cell shares its attribute with the first but holds bold text, and the last has no
    // attribute.
    const std::string row = "<tr><td dir=rtl>a<td dir=ltr>b<td dir=rtl><b>c</b><td>d</tr>";
    const Model model("<table>" + row + row + row + "</table>");
    const auto format = [&](int r, int column) { return model.Cell(r, column).formatIndex; };
    for (int r = 1; r < 3; ++r) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(format(r, column), format(0, column)) << r << ", " << column;
    }
    EXPECT_NE(model.Format(format(0, 0)).tableIndex, model.Format(format(0, 1)).tableIndex);
    // An explicit dir=ltr is not the same as none.
    EXPECT_NE(model.Format(format(0, 1)).tableIndex, model.Format(format(0, 3)).tableIndex);
}

// More cells than are kept at hand differ only in their rules, and take turns.
TEST(Cells, ManyCellsThatDifferOnlyInTheirRulesKeepTheirOwnFormats) {
    // Seven cells with the same text, so that nothing but the attributes can tell them apart.
    const std::string cells[] = {
        "<td dir=rtl>a",      "<td dir=ltr>a", "<td valign=top>a", "<td valign=bottom>a", "<td bgcolor=red>a",
        "<td bgcolor=blue>a", "<td>a"};
    std::string row = "<tr>";
    for (const std::string& cell : cells)
        row += cell;
    const Model model(ExcelPage("", "<table>" + row + row + row + "</table>"));
    const auto format = [&](int r, int column) { return model.Cell(r, column).formatIndex; };
    // Each column must keep its format in all three rows, and all 21 pairs of columns in the first
    // row must differ.
    for (int column = 0; column < std::ssize(cells); ++column) {
        for (int r = 1; r < 3; ++r)
            EXPECT_EQ(format(r, column), format(0, column)) << r << ", " << column;
        for (int other = 0; other < column; ++other)
            EXPECT_NE(format(0, other), format(0, column)) << other << ", " << column;
    }
}

TEST(Cells, AnEmptyExcelCellIsFormattedOnlyByAClassOfItsOwn) {
    // The row has class r and the third column class c. The first cell has no class, the third
    // repeats its column's and the fourth its row's. Only the second cell brings a class that
    // neither its row nor its column has, so it alone gets a format.
    const Model model(ExcelPage("<style>.r{color:red} .c{color:blue}</style>",
                                "<table><col span=2><col class=c><col><tr class=r><td></td><td class=c></td>"
                                "<td class=c></td><td class=r></td></table>"));
    for (const int column : {0, 1, 2, 3})
        EXPECT_EQ(model.Cell(0, column).formatIndex != kSsNoXf, column == 1) << column;
    EXPECT_EQ(model.Format(At(model.Sheet().rows, 0).formatIndex).styleName, u".r");
    // The col element that spans two columns makes one entry, so entry 1 is the column with the
    // class.
    EXPECT_EQ(model.Format(At(model.Sheet().columns, 1).formatIndex).styleName, u".c");
}

TEST(Cells, SpansAreMergedAndHolesLookLikeTheCellBefore) {
    // The first cell is merged over two rows and two columns. The second has mso-ignore:colspan,
    // so it covers two columns without a merge, and the one it leaves empty takes its format.
    const Model model(Row("<td colspan=2 rowspan=2 bgcolor=red>a<td colspan=2 style='mso-ignore:colspan'>b<tr><td>c"));
    const SsMergeCell& merge = At(model.Sheet().merges, 0);
    EXPECT_EQ(model.Sheet().merges->size(), 1u);
    EXPECT_EQ(std::tuple(merge.firstRow, merge.firstColumn, merge.rowCount, merge.columnCount), std::tuple(0, 0, 2, 2));
    // Row 1, column 1 is covered by the merge and looks like the cell that covers it.
    EXPECT_EQ(model.Cell(1, 1).formatIndex, model.Cell(0, 0).formatIndex);
    EXPECT_EQ(model.Cell(0, 3).formatIndex, model.Cell(0, 2).formatIndex);
    EXPECT_EQ(model.Cell(0, 3).text, u"");
}

TEST(Cells, TheBodysClassFormatsTheRemainingColumns) {
    const Model model("<style>.b{color:red}</style><body class=b><table><col span=6><tr><td>a</table>");
    const SsColInfo& rest = At(model.Sheet().columns, 1);
    // The col element covers columns 0 to 5, so the rest runs from 6 to 16383, the last of Excel's
    // 16384 columns.
    EXPECT_EQ(std::tuple(rest.firstColumn, rest.lastColumn, rest.width), std::tuple(6, 16383, 1080));
    EXPECT_EQ(model.Format(rest.formatIndex).styleName, u".b");
}

TEST(Cells, OnlyTheFirstRowWithFiltersIsTheHeader) {
    const Model model(ExcelPage("", Row("<td x:autofilter=all x:autofilterrange='A1:B9'>a<td x:autofilter=top "
                                        "x:autofiltervalue=3 x:autofilterrange='B1'>b<tr><td x:autofilter=all>c")));
    const SsAutoFilterTbl* filters = model.Sheet().autoFilter;
    // The range is that of the first cell with a filter; the B1 on the second does not replace it.
    EXPECT_EQ(filters->range, u"A1:B9");
    // The filter in the second row is not counted, as the first row is already the header.
    EXPECT_EQ(filters->size(), 2u);
    EXPECT_EQ(At(filters, 1).column, 1);
    EXPECT_EQ(At(filters, 1).value, u"3");
}

}  // namespace
