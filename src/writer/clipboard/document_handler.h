#pragma once

#include "writer/clipboard/handler_context.h"

// The root of the handlers through which a host copies a range. Its node is the document. Colours and fonts must
// come before the styles end, and the styles before the book.
class KOvDocumentHandler : public _KOvHtmlNodeHandle {
public:
    HRESULT Start(uint32_t id) override;

protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};
