#pragma once

// A cell and its rich text. Hosts put more into a cell than a page can show, so unknown children are not refused:
// they get S_OK and no handler.

#include "writer/clipboard/table_handlers.h"

// Its node is the tr; it has none when the row lies outside the table.
class KOvCellHandler : public KOvGridHandler {
public:
    KOvCellHandler(std::shared_ptr<writer::TableGrid> grid, int32_t row) : KOvGridHandler(std::move(grid)), row_(row) {}

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;

private:
    int32_t row_;
    HtmlNode* cell_ = nullptr;
};

// Its node is the td.
class KOvRunsHandler : public _KOvHtmlNodeHandle {
protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};

// Its node is the run.
class KOvRunHandler : public KOvAttributeHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
};
