/*
 * Turns nested lists into property bags and plays them as drawing elements into an acceptor, whose
 * shapes are then read back from the first sheet. The constructor adds that sheet first, then
 * joins adaptor and acceptor through one picture store and opens the two outer elements that later
 * elements go into. Bag and the nested Entry constructor call each other, one round for each level
 * of the list.
 */
#include "import/drawing/drawing_stream.h"

#include "import/drawing/shapes/drawing_acceptor.h"
#include "import/drawing/shapes/stream/attributes.h"
#include "import/drawing/shapes/stream/data_keeper.h"

Entry::Entry(uint32_t key, std::initializer_list<Entry> nested) : id(key), value(Bag(nested).Get()) {}

KComPtr<IIOPropBag> Bag(std::initializer_list<Entry> entries) {
    KAttributes set;
    for (const Entry& entry : entries)
        set.SetVariant(entry.id, entry.value);
    return CreatePropBag(&set);
}

Variant Kept(std::string_view bytes) {
    return Variant(CreateDataKeeper(CopyToSharedBlock(std::as_bytes(std::span(bytes))).get()).Get());
}

DrawingStream::DrawingStream() {
    book_->AddSheet(u"Sheet1", ov::SheetKind::Worksheet);
    const auto pictures = MakeComObject<host::PictureStore>();
    adaptor_ = rud::MakeObject<KOvDrawingAdaptor>(context_, 0, pictures.Get());
    CreateDrawingAcceptor(pictures.Get(), adaptor_.Get(), stream_.Put());
    stream_->BeginElement(Id::Canvas);
    stream_->BeginElement(Id::RootShapes);
}

HRESULT DrawingStream::Open(uint32_t elementId, std::initializer_list<Entry> attributes) {
    stream_->BeginElement(elementId);
    return stream_->AddAttributes(Bag(attributes).Get());
}

// The element is closed even when its attributes were refused, so the next one starts at the same
// level.
HRESULT DrawingStream::Element(uint32_t elementId, std::initializer_list<Entry> attributes) {
    const HRESULT result = Open(elementId, attributes);
    stream_->EndElement(elementId);
    return result;
}

const host::Shape& DrawingStream::AddShape(std::initializer_list<Entry> attributes) {
    // Taken before the element is sent, it is the place of the new shape; at() throws if none was
    // added.
    const size_t index = Layer().Shapes().size();
    EXPECT_EQ(Element(Id::Shape, attributes), S_OK);
    return *Layer().Shapes().at(index);
}
