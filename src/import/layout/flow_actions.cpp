/*
 * Builds the grid of a page from everything outside its tables, by the kind of node and where it
 * stands. A body, list or list item fills a FlowGrid of its own through the actions of its
 * children, and lists and items then hand the result to the surrounding grid as one row. Other
 * nodes become one row, are opened so that their children are laid out instead, or stay part of
 * the text around them. The actions share `context_`, which tells where the walk is and takes the
 * rows.
 */
#include "import/layout/flow_actions.h"

#include "base/names/name_tables.h"
#include "import/dom/text_node.h"
#include "import/layout/grid/grid_sizes.h"

namespace layout {
namespace {

// A node without a parent yields None, so callers can compare the result without a null check.
RFNodeID ParentId(const RFNode& node) {
    return node.Parent() ? node.Parent()->Id() : RFNodeID::None;
}

// The white space between the inline elements of a body only keeps them apart on the page.
bool IsBlankText(const RFNode& node) {
    return node.Id() == RFNodeID::Text && !HasVisibleText(node);
}

// An align attribute on the caption wins. Otherwise the centering goes into its style rule, which
// is appended if there is none.
void CenterUnlessAligned(HtmlNode& caption) {
    if (caption.GetAttribute(Attr::Align))
        return;
    auto* rule = NodeCast<HtmlNode>(caption.FindChild(RFNodeID::StyleRule));
    (rule ? *rule : caption.AppendNew<HtmlNode>(RFNodeID::StyleRule)).SetAttribute(Attr::Align, u"center");
}

}  // namespace

void KActionGtaBody::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (context_.IsInBody())
        return LayOutAsPlainBlock(builder);

    auto& body = Expect<HtmlBody>(source);
    // Cleared before Fill and read after it, so that the exported grid gets what laying out this
    // body's content leaves here.
    context_.isTextTable = false;
    FlowGrid flow(GridKind::Body, body, context_.budget);
    Fill({.flow = &flow}, builder);

    // The col elements of a table hold for the sheet when there is nothing beside the table but loose text.
    std::vector<GtaColumn> columns = flow.ColumnsOfSoleTable();
    // The columns must be copied before this: rows for loose content would end the table's
    // standing as the only block, and Finish empties the flow.
    flow.GatherLooseChildren();
    const std::unique_ptr<GtaGrid> flat = flow.Finish();
    flat->columns = std::move(columns);

    BodyGrid grid = ExportGrid(std::move(*flat), context_.budget);
    grid.isTextTable = context_.isTextTable;
    body.SetGrid(std::move(grid));
}

// The first test relies on the order of the ids: it leaves alone a div whose parent has an id
// above Xml, with ChsDate as the exception.
void KActionGtaDIV::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    // The text of a drawing.
    if (ParentId(source) > RFNodeID::Xml && ParentId(source) != RFNodeID::ChsDate)
        return;
    if (IsSimpleDiv(source))
        LayOutAsCell(source, builder);
    else
        LayOutAsPlainBlock(builder);
}

void KActionGtaBR::Execute(RFNode& source, RFNode*, ITsfmBuilder&) {
    if (CellBreaks* breaks = context_.Breaks())
        breaks->Note(Expect<HtmlNode>(source));
}

void KActionGtaUL::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (!context_.IsInBody())
        return;
    FlowGrid list(GridKind::Table, source, context_.budget);
    Fill({.flow = &list}, builder);
    list.GatherLooseChildren();
    // The whole list is one row of the surrounding grid until that is flattened: three items of
    // one row each then divide it into three.
    context_.AddRowWithCell(source, list.Finish());
}

void KActionGtaLI::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (!context_.IsInBody())
        return;
    FlowGrid content(GridKind::Content, source, context_.budget);
    Fill({.flow = &content}, builder);
    // Asked before the loose children are gathered, since an item of mere text would no longer be
    // empty afterwards and could not become a single cell.
    if (content.IsEmpty())
        return context_.AddRowWithCell(source);
    content.GatherLooseChildren();
    context_.AddRowWithCell(source, content.Finish());
}

void KActionGtaAny::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    const RFNodeID id = source.Id();
    if (id == RFNodeID::Comment || IsDrawingFallback(source)) {
        builder.RemoveNode();
    } else if (id == Section::NotVml) {
        if (VmlInConditionalComments)
            builder.RemoveNode();
    } else if (!context_.IsInBody() || IsTablePart(id) || id == Html::ColGroup || id == RFNodeID::StyleRule) {
        builder.TransformChildren(nullptr);
    } else if (id == Html::Caption) {
        LayOutCaption(Expect<HtmlNode>(source), builder);
    } else if ((id >= Html::P && id <= Html::H6) || id == Html::Pre) {
        LayOutBlock(source, builder);
    } else if (IsTextLevelNode(id)) {
        LayOutInline(source, builder);
    } else {
        LayOutAsPlainBlock(builder);
    }
}

// Directly in a td, a paragraph or heading is part of the cell's text.
void KActionGtaAny::LayOutBlock(RFNode& block, ITsfmBuilder& builder) {
    // Tested first, even for a block in a td, because a table inside has to be laid out by itself
    // and cannot stay text.
    if (context_.HoldsTable(block))
        LayOutAsPlainBlock(builder);
    else if (ParentId(block) == Html::Td)
        return;
    else if (block.Id() == Html::P)
        LayOutAsCell(block, builder);
    else
        context_.AddRowWithCell(block);
}

void KActionGtaAny::LayOutCaption(HtmlNode& caption, ITsfmBuilder& builder) {
    if (ParentId(caption) != Html::Td)
        CenterUnlessAligned(caption);
    TableGrid* table = context_.Table();
    // Only a table that is between rows takes the caption as its own. Elsewhere it is laid out
    // like a heading.
    if (!table || table->IsInRow() || context_.HoldsTable(caption))
        return LayOutBlock(caption, builder);
    table->AddCaption(caption);
    context_.NotePlaced();
}

void KActionGtaAny::LayOutInline(RFNode& node, ITsfmBuilder& builder) {
    // Directly in a body or center, a span is laid out as a cell and other visible inline content
    // gets a row. Deeper down, a span is opened, bare text is left alone and other elements are
    // noted as stray, unless they hold a table.
    const bool takesRow = (ParentId(node) == Html::Body || ParentId(node) == Html::Center) && !IsBlankText(node);
    if (node.Id() == Html::Span && takesRow)
        LayOutAsCell(node, builder);
    else if (node.Id() == Html::Span || context_.HoldsTable(node))
        LayOutAsPlainBlock(builder);
    else if (takesRow)
        context_.AddRowWithCell(node);
    else if (node.Id() != RFNodeID::Text)
        context_.NoteStray();
}

}  // namespace layout
