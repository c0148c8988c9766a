// The actions of x:Print and x:PageBreaks.

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/settings/setting_table.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"

using namespace spreadsheet;

namespace {

// Reads how a worksheet is printed and where its pages break, and stores both in the sheet that is
// the target. Without a sheet neither action does anything. Print settings are spread over two
// records read from the same element, a new SsPrintOption and the sheet's existing SsPage, after
// which the element's children are transformed. Page breaks become one record for each listed
// element, in page order.
constexpr TextRow<ov::PrintComments> kCommentsLayouts[] = {
    {u"SheetEnd", ov::PrintComments::SheetEnd},
    {u"InPlace", ov::PrintComments::InPlace},
};

constexpr TextRow<ov::PrintErrors> kPrintErrors[] = {
    {u"Blank", ov::PrintErrors::Blank},
    {u"Dash", ov::PrintErrors::Dash},
    {u"NA", ov::PrintErrors::NotAvailable},
};

constexpr Setting<SsPage> kPageSettings[] = {
    {Xl::PaperSizeIndex, Number<&SsPage::paperSize>},
    {Xl::HorizontalResolution, Number<&SsPage::horizontalResolution>},
    {Xl::VerticalResolution, Number<&SsPage::verticalResolution>},
    {Xl::Gridlines, Flag<&SsPage::printGridlines, 1>},
    {Xl::RowColHeadings, Flag<&SsPage::printHeadings, 1>},
    {Xl::FitHeight, Number<&SsPage::fitHeight>},
    {Xl::FitWidth, Number<&SsPage::fitWidth>},
    {Xl::Scale, Number<&SsPage::scale>},
    {Xl::DraftQuality, Flag<&SsPage::draftQuality, true>},
    {Xl::LeftToRight, Flag<&SsPage::leftToRight, true>},
    {Xl::BlackAndWhite, Flag<&SsPage::blackAndWhite, true>},
    {Xl::CommentsLayout, Keyword<&SsPage::commentsLayout, kCommentsLayouts, ov::PrintComments::None>},
    {Xl::PrintErrors, Keyword<&SsPage::printErrors, kPrintErrors, ov::PrintErrors::AsShown>},
};

// Gridlines and RowColHeadings also occur in kPageSettings. The same elements set fields in both
// records, so a change to one table usually concerns the other.
constexpr Setting<SsPrintOption> kPrintOptionSettings[] = {
    {Xl::Gridlines, Flag<&SsPrintOption::gridlines, true>},
    {Xl::RowColHeadings, Flag<&SsPrintOption::headings, true>},
};

// One Column element fills both ends of the range, each lowered by 1: a 5 gives firstColumn and
// lastColumn 4. RowEnd is stored as written.
constexpr Setting<SsColBrk> kColumnBreakSettings[] = {
    {Xl::Column, Ordinal<&SsColBrk::firstColumn>},
    {Xl::Column, Ordinal<&SsColBrk::lastColumn>},
    {Xl::RowEnd, Number<&SsColBrk::lastRow>},
};

constexpr Setting<SsRowBrk> kRowBreakSettings[] = {
    {Xl::Row, Ordinal<&SsRowBrk::firstRow>},
    {Xl::Row, Ordinal<&SsRowBrk::lastRow>},
    {Xl::ColEnd, Number<&SsRowBrk::lastColumn>},
};

template <class Break, size_t kCount>
void ReadBreaks(const RFNode* list, RFArrayNode<Break>& breaks, const Setting<Break> (&settings)[kCount]) {
    if (!list)
        return;
    // Only elements make a break. The text between them, such as line ends, would otherwise add
    // records with nothing set.
    for (const RFNode& child : list->Children()) {
        if (NodeCast<HtmlNode>(&child))
            ApplySettings(child, breaks.Add(), settings);
    }
}

}  // namespace

void KActionSsHtmlExcelPrint::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsSheet* sheet = NodeCast<SsSheet>(target);
    if (!sheet)
        return;
    sheet->AppendNew<SsPageMargin>();
    ApplySettings(source, sheet->AppendNew<SsPrintOption>(), kPrintOptionSettings);

    SsPage& page = *sheet->page;
    ApplySettings(source, page, kPageSettings);
    // The page settings must have been read by now, or given sizes would be overwritten. With
    // fitToPage on and no size given, the sheet is fitted to 1 by 1 page. If only FitWidth is
    // given, say 2, fitHeight stays kUnset. No table here sets fitToPage, so it has to be set
    // before this action runs.
    if (page.fitToPage == 1 && page.fitWidth == SsPage::kUnset && page.fitHeight == SsPage::kUnset)
        page.fitWidth = page.fitHeight = 1;
    builder.TransformChildren(sheet);
}

void KActionSsHtmlWsPageBreaks::Execute(RFNode& source, RFNode* target, ITsfmBuilder& /*builder*/) {
    if (SsSheet* sheet = NodeCast<SsSheet>(target)) {
        // Either list may be absent. ReadBreaks returns at once for null, so the other is still
        // read.
        ReadBreaks(source.FindChild(Xl::ColBreaks), *sheet->columnBreaks, kColumnBreakSettings);
        ReadBreaks(source.FindChild(Xl::RowBreaks), *sheet->rowBreaks, kRowBreakSettings);
    }
}
