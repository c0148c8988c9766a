#include "writer/clipboard/document_handler.h"

#include "writer/clipboard/book_handlers.h"
#include "writer/clipboard/picture_handlers.h"
#include "writer/clipboard/style_handlers.h"
#include "writer/common/page_skeleton.h"

HRESULT KOvDocumentHandler::Start(uint32_t) {
    if (!Node())
        return E_INVALIDARG;
    writer::BuildPageSkeleton(*Node());
    return S_OK;
}

HRESULT KOvDocumentHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    HtmlNode* head = writer::FindHead(Node());
    HtmlNode* body = writer::FindBody(Node());
    switch (id) {
    case ContentId::Mediums:
        return Bind<KOvMediumsHandler>(child, Node());
    case ContentId::Styles:
        return head ? Bind<KOvStylesHandler>(child, &writer::AppendElement(*head, Html::Style)) : E_INVALIDARG;
    case ContentId::Book:
        return body ? Bind<KOvbookHandler>(child, body) : E_INVALIDARG;
    case ContentId::Fonts:
        return body ? Bind<KOvFontsHandler>(child, body) : E_INVALIDARG;
    case ContentId::Colors:
        return body ? Bind<KOvColorsHandler>(child, body) : E_INVALIDARG;
    default:
        return E_FAIL;
    }
}
