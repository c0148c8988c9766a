#pragma once

// Sends hand-made drawing streams to a sheet of the host.

#include <gmock/gmock.h>

#include "host/book/workbook.h"
#include "host/drawing/drawing_layer.h"
#include "import/context/write_context.h"
#include "import/drawing/shapes/drawing_adaptor.h"
#include "import/drawing/shapes/stream/prop_bag.h"
#include "ov/drawing_schema.h"

using Id = DrawingSchemaId;
using Property = ShapePropertyId;

// An attribute of any kind, so that a bag can be written as a list: {{Id::Kind, 1}, {Id::Fill, {{Id::On, 1}}}}.
struct Entry {
    Entry(uint32_t key, int32_t number) : id(key), value(number) {}
    Entry(uint32_t key, const char16_t* text) : id(key), value(WStringView(text)) {}
    Entry(uint32_t key, Variant any) : id(key), value(std::move(any)) {}
    Entry(uint32_t key, std::initializer_list<Entry> nested);

    uint32_t id;
    Variant value;
};

KComPtr<IIOPropBag> Bag(std::initializer_list<Entry> entries);
Variant Kept(std::string_view bytes);

// The canvas and its root are open when a test starts.
class DrawingStream : public testing::Test {
protected:
    DrawingStream();

    // Answers what the attributes were answered.
    HRESULT Open(uint32_t elementId, std::initializer_list<Entry> attributes);
    HRESULT Element(uint32_t elementId, std::initializer_list<Entry> attributes);
    // A whole shape element at the top level.
    const host::Shape& AddShape(std::initializer_list<Entry> attributes);

    const host::DrawingLayer& Layer() const { return *host::DrawingLayer::Of(*book_->SheetAt(0)); }

    KComPtr<host::Workbook> book_ = MakeComObject<host::Workbook>();
    KSsWriteContext context_{book_};
    KComPtr<KOvDrawingAdaptor> adaptor_;
    KComPtr<IIOAcceptor> stream_;
};

// Nothing when the property was not set.
template <class Value = int32_t>
std::optional<Value> ValueOf(const host::Shape& shape, ShapePropertyId id) {
    const Value* value = shape.Find<Value>(id);
    return value ? std::optional(*value) : std::nullopt;
}
