#pragma once

// A table with its columns and rows. An element that names a line outside the table answers S_FALSE.

#include "writer/clipboard/handler_context.h"

// The base of the handlers inside a table.
class KOvGridHandler : public KOvAttributeHandler {
public:
    explicit KOvGridHandler(std::shared_ptr<writer::TableGrid> grid) : grid_(std::move(grid)) {}

protected:
    std::shared_ptr<writer::TableGrid> grid_;
};

class KOvTableHandler : public KOvGridHandler {
public:
    using KOvGridHandler::KOvGridHandler;

    HRESULT EndElement(uint32_t id) override;

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};

class KOvColumnHandler : public KOvGridHandler {
public:
    using KOvGridHandler::KOvGridHandler;

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
};

class KOvRowHandler : public KOvGridHandler {
public:
    using KOvGridHandler::KOvGridHandler;

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;

private:
    int32_t row_ = -1;
};
