#pragma once

// The book, its sheets, and what stands beside a sheet's table. The node of each is the body.

#include "writer/clipboard/handler_context.h"

class KOvHyperlinkHandler : public KOvAttributeHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};

// A merge that comes before its sheet's table does nothing.
class KOvMergeCellHandler : public KOvAttributeHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
};

class KOvSheetHandler : public _KOvHtmlNodeHandle {
public:
    HRESULT Start(uint32_t id) override;
    // Grows the table until it holds the sheet's shapes.
    HRESULT EndElement(uint32_t id) override;

protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;

private:
    HRESULT CreateTable(IKElementHandler*& child);
    RFNode* FirstNodeOfSheet() const;

    // What the body ended with when the sheet began.
    RefPtr<RFNode> nodeBeforeSheet_;
};

// The book is the clipboard fragment.
class KOvbookHandler : public KOvListHandler<ContentId::Sheet, KOvSheetHandler> {
public:
    HRESULT Start(uint32_t id) override;
    HRESULT EndElement(uint32_t id) override;
};
