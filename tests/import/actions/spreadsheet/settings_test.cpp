/*
 * Checks that settings from XML islands and @page styles reach the right records for the book, its
 * sheets and their pages. Helpers nest the elements as text, a Model imports the page, and the
 * assertions compare single fields. Many inputs repeat an element or hold a value that is empty,
 * misspelt or out of range, because the rules for which value wins differ from one setting to the
 * next.
 */
#include "model_of_page.h"

namespace {

// <x:Name>content</x:Name>
std::string X(const std::string& name, const std::string& content = "") {
    // Without content this gives an empty element, which switches such as FreezePanes and Hidden
    // take as turned on.
    return "<x:" + name + ">" + content + "</x:" + name + ">";
}

// The styles go into the head before the island, so a test can set the default font that worksheet
// settings depend on.
Model WithWorksheet(const std::string& content, const std::string& styles = "") {
    return Model(ExcelPage(styles + Island(X("ExcelWorkbook", X("ExcelWorksheets", X("ExcelWorksheet", content))))));
}

TEST(BookSettings, AreReadFromWhicheverIslandHoldsThem) {
    // The first island holds no workbook, so the search must go on to the second. There the later
    // WindowWidth wins, and " 9000px" reads as 9000 despite the space and the unit. An empty
    // TabRatio leaves the default of 600.
    const Model model(ExcelPage(
        Island("<o:DocumentProperties/>") +
        Island(X("ExcelWorkbook", X("WindowWidth", "1") + X("WindowWidth", " 9000px") + X("TabRatio") +
                                      X("HideWorkbookTabs") + X("ProtectStructure", "TRUE") + X("ProtectWindows", "1") +
                                      X("Calculation", "semiautomaticcalculation") + X("MaxChange", "0.25")))));
    const SsWndinfo& window = At(model.Book().windows, 0);
    EXPECT_EQ(std::tuple(window.width, window.tabRatio, window.showTabs, window.showVerticalBar),
              std::tuple(9000, 600, false, true));
    // The switch accepts TRUE in capitals but not the number 1, which leaves the windows
    // unprotected.
    EXPECT_TRUE(model.Book().protection->structure);
    EXPECT_FALSE(model.Book().protection->windows);
    EXPECT_EQ(model.Book().calculation->mode, SsCalcMode::SemiAutomatic);
    EXPECT_EQ(model.Book().calculation->maxChange, 0.25);
    EXPECT_TRUE(model.Book().excelNamespace);
}

TEST(BookSettings, FurtherWorksheetsAddSheetsAndEmptyNamesAreDropped) {
    // The line breaks between the worksheets are text and must not count as sheets. The first
    // ExcelName has an index but no name, so it is dropped and Total comes first in the table.
    const Model model(ExcelPage(
        Island(X("ExcelWorkbook", X("ExcelWorksheets", "\n " + X("ExcelWorksheet", X("Name", "North")) + "\n " +
                                                           X("ExcelWorksheet", X("Name", "South")))) +
               X("ExcelName", X("SheetIndex", "1")) +
               X("ExcelName", X("Name", "Total") + X("SheetIndex", "2") + X("Formula", "=A1") + X("Hidden")))));
    ASSERT_EQ(model.Book().sheets.size(), 2u);
    EXPECT_EQ(model.Sheet(0).name, u"North");
    EXPECT_EQ(model.Sheet(1).name, u"South");
    ASSERT_EQ(model.Book().names->size(), 1u);
    const SsName& name = At(model.Book().names, 0);
    EXPECT_EQ(name.formula, u"=A1");
    // SheetIndex 2 counts from one and becomes 1, the sheet South.
    EXPECT_EQ(std::tuple(name.sheetIndex, name.hasFormula, name.hidden), std::tuple(1, true, true));
}

TEST(BookSettings, OnlyReadableColoursInsideThePaletteChangeIt) {
    std::string colors;
    // Only the first pair may take effect. The others have an unreadable colour, an index just
    // below the palette, one just past its 56 colours, and one so large that adding the offset of
    // 8 would overflow an int32_t.
    for (const auto& [index, rgb] : {std::pair("0", "#102030"), std::pair("1", "bogus"), std::pair("-1", "#102030"),
                                     std::pair("56", "#102030"), std::pair("2147483647", "#102030")})
        colors += std::string("<o:Color><o:Index>") + index + "</o:Index><o:RGB>" + rgb + "</o:RGB></o:Color>";
    const Model model(
        ExcelPage(Island("<o:OfficeDocumentSettings><o:Colors>" + colors + "</o:Colors></o:OfficeDocumentSettings>")));
    for (const SsColor& color : *model.Book().colors)
        EXPECT_EQ(color.color, color.index == 8 ? RGB(0x10, 0x20, 0x30) : ov::kDefaultPalette.at(color.index));
}

TEST(BookSettings, AnHtmlElementInAConditionalCommentIsNoSheet) {
    // The html element inside the conditional comment looks like a second page, but must add
    // neither a sheet nor a row for its paragraph.
    const Model model(ExcelPage("<!--[if gte mso 9]><html><body><p>inner</p></body></html><![endif]-->", Row("<td>a")));
    EXPECT_EQ(model.Book().sheets.size(), 1u);
    EXPECT_TRUE(model.Book().excelNamespace);
    EXPECT_EQ(model.Cell(0, 0).text, u"a");
    EXPECT_EQ(model.Sheet().rows->size(), 1u);
}

TEST(SheetSettings, ConnectorRules) {
    // The "#" before an idref is dropped, so '#c' names shape c. The proxy marked end fills the
    // end shape and its site, and the empty idref of the other leaves the start blank.
    const Model model(
        ExcelPage(Island("<o:shapelayout><o:rules><o:r idref='#c'><o:proxy end='' idref='#b' connectloc='3'/>"
                         "<o:proxy start='' idref=''/></o:r></o:rules></o:shapelayout>")));
    const ShapeRule& rule = model.Sheet().shapeRules.at(0);
    EXPECT_EQ(std::tuple(rule.connector, rule.startShape, rule.endShape, rule.endSite), std::tuple(u"c", u"", u"b", 3));
}

TEST(SheetSettings, PageRule) {
    // Margins become twips, 1440 to the inch, in the CSS order of top, right, bottom, left: 3in
    // gives 4320 and .5in gives 720. The CSS escape \0022 is a double quote, so the header reads
    // &C"Q1".
    const Model model(ExcelPage(R"(<style>@page {margin:1in 2in 3in 4in; mso-footer-margin:.5in;
        mso-header-data:"&C\0022Q1\0022"; mso-page-orientation:landscape; mso-vertical-page-align:center;
        mso-page-numbers-start:7}</style>)"));
    const SsPage& page = *model.Sheet().page;
    EXPECT_EQ(std::tuple(page.topMargin, page.rightMargin, page.bottomMargin, page.leftMargin),
              std::tuple(1440, 2880, 4320, 5760));
    // The page gives no header margin, so that field stays unset although the footer margin is
    // set.
    EXPECT_EQ(std::tuple(page.headerMargin, page.footerMargin), std::tuple(SsPage::kUnset, 720));
    EXPECT_EQ(page.header, u"&C\"Q1\"");
    EXPECT_EQ(page.orientation, SsOrientation::Landscape);
    EXPECT_EQ(std::tuple(page.centerHorizontally, page.centerVertically, page.firstPageNumber), std::tuple(0, 1, 7));

    // The left margin is missing, and then even the top margin that was given stays unset.
    const Model partial(ExcelPage("<style>@page {margin-top:1in; margin-right:1in; margin-bottom:1in}</style>"));
    EXPECT_EQ(partial.Sheet().page->topMargin, SsPage::kUnset);
    EXPECT_EQ(partial.Sheet().page->orientation, SsOrientation::Portrait);
    EXPECT_EQ(partial.Sheet().page->firstPageNumber, SsPage::kAutomaticPageNumber);
}

TEST(SheetSettings, WindowPanesAndSelection) {
    // Repeated elements test which value counts, and one window and one selection must come of it
    // all.
    const Model model = WithWorksheet(
        X("WorksheetOptions", X("Visible", "sheetveryhidden") + X("TabColorIndex", "300") + X("TabColorIndex", "255") +
                                  X("GridlineColorIndex", "65") + X("GridlineColorIndex", "70") +
                                  X("SplitVertical", "2") + X("FreezePanes") + X("SplitHorizontal") +
                                  X("Panes", X("Pane", X("ActiveRow", "1") + X("ActiveCol", "2")) +
                                                 X("Pane", X("ActiveRow", "8") + X("RangeSelection", "C9:D10")))));
    EXPECT_EQ(model.Sheet().visibility, ov::SheetVisibility::VeryHidden);
    // 300 does not fit a byte and keeps its low eight bits, 300 - 256 = 44. The 255 that follows
    // does not replace it.
    EXPECT_EQ(model.Sheet().tabColor, 44);
    const SsShWinInfo& window = At(model.Sheet().windows, 0);
    EXPECT_EQ(window.gridlineColor, ov::kNoColor);
    EXPECT_EQ(std::tuple(window.frozen, window.pane->kind, window.pane->verticalSplit),
              std::tuple(true, SsPaneKind::Frozen, 2));
    // Both panes feed one selection: ActiveRow 8 from the second replaces 1, while ActiveCol 2
    // from the first stays because the second gives none.
    const SsShSelection& selection = At(window.selections, 0);
    EXPECT_EQ(std::tuple(selection.activeRow, selection.activeColumn), std::tuple(8, 2));
    EXPECT_EQ(selection.range, u"C9:D10");
}

TEST(SheetSettings, EachOptionsElementStartsProtectionAfresh) {
    // The second WorksheetOptions says nothing of filters, so the AllowFilter of the first must be
    // gone. The empty ProtectObjects and AllowSort count as yes.
    const Model model =
        WithWorksheet(X("WorksheetOptions", X("AllowFilter") + X("ProtectScenarios", "False")) +
                      X("WorksheetOptions", X("ProtectContents", "True") + X("ProtectObjects") + X("AllowSort") +
                                                X("EnableSelection", "UnlockedCells")));
    const SsShProt& protection = *model.Sheet().protection;
    EXPECT_TRUE(protection.protectContents && protection.editObjects && protection.sort &&
                protection.selectUnlockedCells);
    // Choosing UnlockedCells allows the selection of unlocked cells and rules out that of locked
    // ones.
    EXPECT_FALSE(protection.filter || protection.editScenarios || protection.selectLockedCells);
}

TEST(SheetSettings, StandardWidthIsMeasuredInTheDefaultFont) {
    const auto width = [](const std::string& styles) {
        // The Model is a temporary, but the lambda returns the width by value, so nothing points
        // into it afterwards.
        return WithWorksheet(X("WorksheetOptions", X("StandardWidth", "5120")), styles).Sheet().defaultColumnWidth;
    };
    // With no .style0 rule the StandardWidth is not applied and the default width stays.
    EXPECT_EQ(width(""), SsSheet::kDefaultColumnWidth);
    EXPECT_GT(width("<style>.style0 {font-size:10pt}</style>"), SsSheet::kDefaultColumnWidth);
    // The same StandardWidth must come out wider in a larger font.
    EXPECT_GT(width("<style>.style0 {font-size:20pt}</style>"), width("<style>.style0 {font-size:10pt}</style>"));
}

TEST(SheetSettings, PrintingAndBreaks) {
    const auto fit = [](const std::string& print) {
        const Model model = WithWorksheet(X("WorksheetOptions", X("Print", print) + X("FitToPage")));
        // The pair copies both numbers before the local model is destroyed.
        return std::pair(model.Sheet().page->fitWidth, model.Sheet().page->fitHeight);
    };
    EXPECT_EQ(fit(""), std::pair(1, 1));
    // FitToPage alone means one page by one. Once a width is given, the missing height stays unset
    // instead of falling back to 1.
    EXPECT_EQ(fit(X("FitWidth", "2")), std::pair(2, SsPage::kUnset));

    // Breaks count from one in the page and from zero in the model: column 5 becomes 4 and row 10
    // becomes 9, while RowEnd keeps its 65535.
    const Model model = WithWorksheet(
        X("WorksheetOptions", X("Print", X("CommentsLayout", "InPlace") + X("NumberOfCopies", "1"))) +
        X("PageBreaks", X("ColBreaks", X("ColBreak", X("Column", "5") + X("RowEnd", "65535"))) +
                            X("RowBreaks", X("RowBreak", X("Row", "10")) + X("RowBreak", X("Row", "-2147483648")))));
    EXPECT_EQ(model.Sheet().page->commentsLayout, ov::PrintComments::InPlace);
    const SsColBrk& column = At(model.Sheet().columnBreaks, 0);
    EXPECT_EQ(std::tuple(column.firstColumn, column.lastColumn, column.lastRow), std::tuple(4, 4, 65535));
    EXPECT_EQ(At(model.Sheet().rowBreaks, 0).lastRow, 9);
    // Taking one from the lowest int32_t would wrap round to the highest, so the test asks that
    // the row stays negative.
    EXPECT_LT(At(model.Sheet().rowBreaks, 1).lastRow, 0);
}

TEST(SheetRules, AConditionalFormatNeedsARangeAndKeepsThreeConditions) {
    const std::string red = X("Condition", X("Qualifier", "Less") + X("Value1", "5") + "<x:Format Style='color:red'/>");
    const std::string plain = X("Condition", "<x:Format Style='nonsense'/>");
    // The first block has a condition but no range and the second a range but no condition; both
    // are dropped. Of the third, the first Range counts, and its fourth condition is cut off.
    const Model model =
        WithWorksheet(X("ConditionalFormatting", red) + X("ConditionalFormatting", X("Range", "A1")) +
                      X("ConditionalFormatting", X("Range", "B1") + X("Range", "C1") + red + plain + red + red));
    ASSERT_EQ(model.Sheet().conditionalFormats.size(), 1u);
    const SsConditionalFormatting& block = *model.Sheet().conditionalFormats[0];
    EXPECT_EQ(block.range, u"B1");
    ASSERT_EQ(block.rules.size(), 3u);
    EXPECT_EQ(block.rules[0]->firstValue, u"5");
    // The font stores red as 10 and not as an RGB value.
    EXPECT_EQ(At(model.Book().fonts, Model::Need(block.rules[0]->format.Get()).fontIndex).color, 10);
    // The unreadable style leaves the condition without a format, but the condition keeps its
    // place among the three.
    EXPECT_FALSE(block.rules[1]->format);
}

TEST(SheetRules, ValidationKeywordsAreExactAndLimitsAreFormulas) {
    // "list" in lower case is no keyword here, so the earlier "Whole" stands, unlike the
    // calculation mode, which is read in any case.
    const Model model =
        WithWorksheet(X("DataValidation", X("Type", "Whole") + X("Type", "list") + X("ErrorStyle", "Warn") +
                                              X("Value", "1") + X("Min", "10") + X("Max", "=B2") + X("ComboHide")));
    const SsDataValidation& rule = At(model.Sheet().validations, 0);
    EXPECT_EQ(std::tuple(rule.type, rule.errorStyle, rule.showComboBox, rule.showInput),
              std::tuple(ov::ValidationType::Whole, ov::ValidationErrorStyle::Warning, false, true));
    // A bare number gains an equals sign, and a limit that already has one gets no second. Min's
    // 10 stands although a Value of 1 came before it.
    EXPECT_EQ(rule.minimum, u"=10");
    EXPECT_EQ(rule.maximum, u"=B2");
}

}  // namespace
