#include "import/layout/table_actions.h"

#include "import/layout/anchor_cell.h"

namespace layout {

void KActionGtaTable::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (!context_.IsInBody())
        return builder.TransformChildren(nullptr);
    auto& table = Expect<HtmlNode>(source);
    if (IsDrawingLayoutTable(table))
        return;

    if (const auto* outerCell = NodeCast<HtmlNode>(NearestAncestor(table, Html::Td)))
        context_.styles.MergeBorders(table, *outerCell);
    context_.styles.ApplyBorderAttribute(table);
    context_.styles.ResolvePercentWidth(table);
    context_.isTextTable = table.GetAttribute(Attr::XStr) != nullptr;

    TableGrid grid(table, context_.budget);
    Fill({.table = &grid}, builder);
    // As on the page, what is astray in a table shows above it.
    if (std::unique_ptr<GtaGrid> strays = grid.FinishStrays())
        context_.AddRowWithCell(table, std::move(strays));
    context_.AddRowWithCell(table, grid.Finish(context_.styles));
}

void KActionGtaCol::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (TableGrid* table = context_.Table())
        table->AddColumn(Expect<HtmlNode>(source));
    // In an island, a col that is not closed holds all that follows.
    if (source.HasChildren())
        LayOutAsPlainBlock(builder);
}

void KActionGtaTR::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    TableGrid* table = context_.Table();
    if (!table)
        return LayOutAsPlainBlock(builder);
    table->BeginRow(&Expect<HtmlNode>(source));
    builder.TransformChildren(nullptr);
    table->EndRow();
}

void KActionGtaTD::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    TableGrid* table = context_.Table();
    if (!table)
        return LayOutAsPlainBlock(builder);
    if (!table->IsInRow())
        table->BeginRow(nullptr);

    auto& cell = Expect<HtmlTD>(source);
    // The styles below leave the children as they are.
    const bool holdsOnlyText = HoldsOnlyText(cell);
    if (!holdsOnlyText)
        TakeAnchorCell(cell);
    // The styles below change no attribute.
    const CellAttributes stated = CellAttributes::Of(cell);
    // A width that is resolved gives the cell another style, with the same height.
    const CssSizes sizes = TakeTableAndRowStyles(cell, *table, stated.style);
    std::optional<Size> width = BoxWidth(cell, sizes.width, stated.width);
    // Most cells state no percentage.
    if (width && width->isPercent)
        context_.styles.ResolvePercentWidth(cell, width);

    GtaCell& placed = table->PlaceCell(cell, width, sizes.height, stated.height);
    context_.NotePlaced();
    const bool holdsMore =
        holdsOnlyText ? context_.HoldsTableAmongTexts(cell) : HasBlockChild(cell) || context_.HoldsTable(cell);
    if (holdsMore)
        placed.nested = LayOutContent(cell, placed, builder);
}

CssSizes KActionGtaTD::TakeTableAndRowStyles(HtmlTD& cell, const TableGrid& table, const HtmlAttr* style) {
    const bool clearsBorders = SaysBorderNone(style);
    const Alignment row = table.AlignmentOfRow();
    cssengine::Attribute* own = cell.GetStyle();
    cssengine::Attribute* tables = table.Table().GetStyle();
    // The cell mostly lands where the search for its position starts.
    RecentStyles& recent = recentStyles_[table.NextColumn() % recentStyles_.size()];
    if (recent.cell.Get() == own && recent.table.Get() == tables && recent.row.horizontal == row.horizontal &&
        recent.row.vertical == row.vertical && recent.clearsBorders == clearsBorders && recent.result) {
        cell.SetStyle(recent.result.Get());
        return recent.sizes;
    }

    RefPtr<cssengine::Attribute> before(own);
    context_.styles.EditCellStyle(cell, &table.Table(), &row, style);
    const CssSizes sizes = context_.sizes.Of(cell);
    if (cell.GetStyle())
        recent = {std::move(before), RefPtr<cssengine::Attribute>(tables), row, clearsBorders, cell.GetStyle(), sizes};
    return sizes;
}

// Null when the cell can show all of its content itself.
std::unique_ptr<GtaGrid> KActionGtaTD::LayOutContent(HtmlTD& cell, const GtaCell& placed, ITsfmBuilder& builder) {
    FlowGrid content(GridKind::Content, cell, context_.budget);
    CellBreaks breaks(cell);
    Fill({.flow = &content, .breaks = cell.Id() == Html::Td ? &breaks : nullptr}, builder);

    if (!content.IsEmpty()) {
        content.GatherLooseChildren();
        return content.Finish();
    }
    return breaks.IsEmpty() ? nullptr : breaks.SplitCellByBreaks(placed, context_.styles, context_.budget);
}

}  // namespace layout
