/*
 * Fits a table cell to its rows and columns before it is written: gives it a height and width,
 * hides it along with its row or column, copies the far borders of a merged area and turns its
 * text into markup. Execute handles one cell at a time, and FitIntoTable leans on what earlier
 * cells left behind: the column sizes of the table, the measured row, the size texts and the index
 * of style rules. These stay right as long as the rows and columns do not change while their cells
 * are being fitted.
 */
#include "writer/page/cell_action.h"

#include "writer/common/cell_content.h"
#include "writer/common/elements.h"
#include "writer/common/page_skeleton.h"
#include "writer/common/screen_sizes.h"
#include "writer/page/cell_text.h"

using namespace writer;

void KActionTD::Execute(RFNode& source, RFNode*, ITsfmBuilder&) {
    auto* cell = NodeCast<HtmlNode>(&source);
    if (!cell || IsHidden(*cell))
        return;
    if (const auto* row = NodeCast<HtmlNode>(cell->Parent()); row && row->Parent())
        FitIntoTable(*cell, *row);
    ConvertCellText(*cell);
}

void KActionTD::FitIntoTable(HtmlNode& cell, const HtmlNode& row) {
    SelectTable(*row.Parent());
    const int32_t column = CellColumn(cell);
    const bool isInColumn = column >= 0 && column < std::ssize(columnSizes_);
    if (&row != singleRow_.row) {
        const bool isHidden = IsHidden(row);
        singleRow_ = {&row, isHidden, isHidden ? RowExtent{} : MeasureRows(row, 1)};
    }
    if (singleRow_.isHidden || (isInColumn && columnSizes_[column].isHidden))
        return Hide(cell);

    const int32_t rowSpan = GetNumber(cell, Attr::RowSpan, 1);
    const int32_t columnSpan = GetNumber(cell, Attr::ColSpan, 1);
    HtmlNode* style = FindElement(&cell, RFNodeID::StyleRule);
    const RowExtent rows = rowSpan == 1 ? singleRow_.extent : MeasureRows(row, rowSpan);
    SetSize(cell, style, Attr::Height, rows.pixels);
    if (column < 0)
        return;
    const ColumnExtent columns = MeasureColumns(column, columnSpan);
    SetSize(cell, style, Attr::Width, columns.pixels);

    const bool isMerged = rowSpan > 1 || columnSpan > 1;
    if (!isMerged || !style || !rows.isComplete || !columns.isComplete || cell.GetAttribute(Attr::FarBordersCopied))
        return;
    // A complete extent has met at least one row that is not hidden, so lastRow is not null here.
    if (const HtmlNode* lastCell = table_->Cell(*rows.lastRow, columns.lastColumn))
        CopyFarBorders(*style, *lastCell);
    // Set even when there was nothing to copy. The copies are added after the cell's own borders,
    // so a second pass would add them again.
    cell.SetAttribute(Attr::FarBordersCopied, {});
}

// The columns are looked at for every cell, so their sizes are read once for each table.
void KActionTD::SelectTable(const RFNode& table) {
    // Selected even when the sizes are at hand: the index is shared, and may stand at another
    // table.
    table_->Select(table);
    if (&table == sizedTable_)
        return;
    sizedTable_ = &table;
    singleRow_ = {};
    columnSizes_.clear();
    for (const HtmlNode* column : table_->Columns())
        columnSizes_.push_back({IsHidden(*column), GetNumber(*column, Attr::Width, kDefaultColumnPixels)});
}

// Hidden rows neither add height nor use up the span: a span of 2 over a row of 20 pixels, a
// hidden one and one of 30 gives 50, with the third as the last row. When the rows run out first,
// the sum stands but isComplete stays false.
KActionTD::RowExtent KActionTD::MeasureRows(const HtmlNode& firstRow, int32_t span) {
    RowExtent extent;
    for (const HtmlNode* row = &firstRow; row && span > 0; row = NodeCast<HtmlNode>(row->FindNextSibling(Html::Tr))) {
        if (IsHidden(*row))
            continue;
        extent.pixels += GetNumber(*row, Attr::Height, kDefaultRowPixels);
        extent.lastRow = row;
        extent.isComplete = --span == 0;
    }
    return extent;
}

KActionTD::ColumnExtent KActionTD::MeasureColumns(int32_t firstColumn, int32_t span) const {
    ColumnExtent extent;
    for (int32_t column = firstColumn; column < std::ssize(columnSizes_) && span > 0; ++column) {
        if (columnSizes_[column].isHidden)
            continue;
        extent.pixels += columnSizes_[column].pixels;
        extent.lastColumn = column;
        extent.isComplete = --span == 0;
    }
    return extent;
}

void KActionTD::SetSize(HtmlNode& cell, HtmlNode* style, Attr id, int64_t pixels) {
    // Cells mostly have the size of the one before along the same axis.
    LastSize& last = id == Attr::Height ? lastHeight_ : lastWidth_;
    // The check for texts matters at the start: pixels begins at 0, so a first size of 0 would
    // otherwise match with no texts to use.
    if (!last.texts || last.pixels != pixels) {
        SizeTexts& texts = sizeTexts_[pixels];
        if (texts.pixels.IsEmpty())
            texts = {IntegerToText(pixels), PixelsAsPointsText(pixels)};
        last = {pixels, &texts};
    }
    const SizeTexts& texts = *last.texts;
    SetCellSize(cell, id, texts.pixels);
    if (style)
        style->SetAttribute(id, texts.points);
}

// The right and bottom edges of a merged area belong to its last cell. The copies follow the cell's own, and so win.
void KActionTD::CopyFarBorders(HtmlNode& style, const HtmlNode& lastCell) {
    // Built at the first merged cell that needs it and then kept, so the style rules must be in
    // the head by then and stay in place.
    if (!rulesBySelector_)
        IndexRules(lastCell);
    const auto rule = rulesBySelector_->find(u'.' + WString(lastCell.AttributeText(Attr::Class)));
    if (rule == rulesBySelector_->end())
        return;
    for (const Attr side : {Attr::BorderRight, Attr::BorderBottom}) {
        if (const HtmlAttr* border = rule->second->GetAttribute(side))
            style.SetAttribute(side, border->value, true);
    }
}

void KActionTD::IndexRules(const RFNode& nodeInPage) {
    rulesBySelector_.emplace();
    const RFNode* document = &nodeInPage;
    while (document->Parent())
        document = document->Parent();
    const RFNode* head = FindHead(document);
    for (const RFNode* node = head; node; node = node->NextInTree(head)) {
        // Of rules with the same selector, the one met last replaces those before it.
        if (const auto* rule = NodeCast<HtmlNode>(node); rule && node->Id() == RFNodeID::StyleRule)
            (*rulesBySelector_)[WString(rule->AttributeText(Attr::Name))] = rule;
    }
}
