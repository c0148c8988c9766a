#include "writer/clipboard/book_handlers.h"

#include "writer/clipboard/picture_handlers.h"
#include "writer/clipboard/table_handlers.h"
#include "writer/common/link_record.h"

HRESULT KOvHyperlinkHandler::Read(const writer::AttributeReader& attributes) {
    writer::LinkRecord link{.firstRow = attributes.Int(ContentAttr::LinkRow, 0),
                            .firstColumn = attributes.Int(ContentAttr::LinkColumn, 0),
                            .rowExtent = attributes.Int(ContentAttr::LinkRowExtent, 0),
                            .columnExtent = attributes.Int(ContentAttr::LinkColumnExtent, 0)};
    attributes.ForEach(VT_BSTR, [&link](uint32_t id, const VARIANT& value) {
        if (id == ContentAttr::LinkAddress)
            link.target = ViewOf(value.bstrVal);
        else if (id == ContentAttr::LinkLocation)
            link.SetLocation(ViewOf(value.bstrVal));
        else if (id == ContentAttr::LinkTip)
            link.tip = ViewOf(value.bstrVal);
    });
    link.AppendTo(*Node());
    return S_OK;
}

HRESULT KOvHyperlinkHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    return id == ContentId::Hyperlink ? Bind<KOvHyperlinkHandler>(child, Node()) : E_FAIL;
}

HRESULT KOvMergeCellHandler::Read(const writer::AttributeReader& attributes) {
    if (!Context().grid)
        return S_OK;
    const auto area = writer::CellArea::OfExtents(
        attributes.Int(ContentAttr::FirstRow, 0), attributes.Int(ContentAttr::FirstColumn, 0),
        attributes.Int(ContentAttr::RowExtent, 0), attributes.Int(ContentAttr::ColumnExtent, 0));
    return Context().grid->Merge(area) ? S_OK : S_FALSE;
}

HRESULT KOvSheetHandler::Start(uint32_t) {
    Context().largestRow = 0;
    Context().largestColumn = 0;
    Context().grid.reset();
    nodeBeforeSheet_ = Node()->LastChild();
    return S_OK;
}

HRESULT KOvSheetHandler::EndElement(uint32_t) {
    const std::shared_ptr<writer::TableGrid> grid = std::move(Context().grid);
    if (!grid) {
        // Left in place, the links and pictures of this sheet would go to the table of the one before.
        while (RFNode* record = FirstNodeOfSheet())
            Node()->RemoveChild(record);
        return S_OK;
    }
    const bool holdsShapes = grid->GrowTo(int64_t{Context().largestRow} + 1, int64_t{Context().largestColumn} + 1);
    grid->Finish();
    return holdsShapes ? S_OK : E_INVALIDARG;
}

HRESULT KOvSheetHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    switch (id) {
    case ContentId::Table:
        return CreateTable(child);
    case ContentId::Hyperlink:
        return Bind<KOvHyperlinkHandler>(child, Node());
    case ContentId::MergedCells:
        return Bind<KOvMergeCellHandler>(child, Node());
    case DrawingSchemaId::Canvas:
        return Bind<KOvCanvasHandler>(child, Node());
    default:
        return E_FAIL;
    }
}

HRESULT KOvSheetHandler::CreateTable(IKElementHandler*& child) {
    // Records belong behind their table, also those that came first.
    const auto table = MakeRef<HtmlTable>();
    Node()->InsertBefore(table.Get(), Context().grid ? nullptr : FirstNodeOfSheet());
    Context().grid = std::make_shared<writer::TableGrid>(*table);
    return Bind<KOvTableHandler>(child, table.Get(), Context().grid);
}

RFNode* KOvSheetHandler::FirstNodeOfSheet() const {
    return nodeBeforeSheet_ ? nodeBeforeSheet_->NextSibling() : Node()->FirstChild();
}

HRESULT KOvbookHandler::Start(uint32_t) {
    Node()->AppendNew<RFCommentNode>(writer::kStartFragment);
    return S_OK;
}

HRESULT KOvbookHandler::EndElement(uint32_t) {
    Node()->AppendNew<RFCommentNode>(writer::kEndFragment);
    return S_OK;
}
