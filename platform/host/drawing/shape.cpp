/*
 * Copies property values into a shape and links shapes to their groups, frames and diagrams. A
 * property arrives as a bare integer whose meaning depends on the class of its id; SetProperty
 * turns it into a typed, owned value, which GetProperty and Find read back. Other shapes in a link
 * or a group reference are kept by handle, while children are held as objects.
 */
#include "host/drawing/shape.h"

#include "nvo/shared_block_header.h"

namespace host {
namespace {

// For each class but Integer the value is really a pointer, which must not be null; SetProperty
// sees to that.
ShapeValue CopyValue(ov::ShapeValueClass valueClass, uintptr_t value) {
    switch (valueClass) {
    case ov::ShapeValueClass::Integer:
        break;
    case ov::ShapeValueClass::Rectangle:
        return *reinterpret_cast<const RECT*>(value);
    case ov::ShapeValueClass::Text:
        return std::u16string(reinterpret_cast<const char16_t*>(value));
    case ov::ShapeValueClass::Object:
        return KComPtr<IUnknown>(reinterpret_cast<IUnknown*>(value));
    case ov::ShapeValueClass::Buffer: {
        const auto* bytes = reinterpret_cast<const uint8_t*>(value);
        // The caller passes no length, so the buffer must be a shared block, whose header tells
        // its size.
        return std::vector<uint8_t>(bytes, bytes + SharedBlockHeader::Of(bytes).size);
    }
    }
    return static_cast<int32_t>(value);
}

// Null gives 0, which stands for no shape.
uint32_t HandleOf(IKShapeObject* shape) {
    uint32_t handle = 0;
    if (shape)
        shape->GetHandle(&handle);
    return handle;
}

}  // namespace

const CellAnchor* Shape::Anchor() const {
    return data_.frame && data_.frame->Cells() ? &*data_.frame->Cells() : nullptr;
}

const Picture* Shape::Picture() const {
    const auto* object = Find<KComPtr<IUnknown>>(ShapePropertyId::Picture);
    return object ? dynamic_cast<const host::Picture*>(object->Get()) : nullptr;
}

HRESULT Shape::GetProperty(ShapePropertyId id, uintptr_t* value) {
    // Going through uint32_t stops sign extension: -1 comes back as 0xFFFFFFFF even where
    // uintptr_t has 64 bits.
    if (const auto* integer = Find<int32_t>(id))
        return Assign(*value, static_cast<uint32_t>(*integer));
    // The pointer is lent without a new reference, so the caller must not release it.
    if (const auto* object = Find<KComPtr<IUnknown>>(id))
        return Assign(*value, reinterpret_cast<uintptr_t>(object->Get()));
    // Reached when the property is not set, and also when it holds text, a rectangle or a buffer.
    return E_FAIL;
}

HRESULT Shape::SetProperty(ShapePropertyId id, uintptr_t value) {
    const ov::ShapeValueClass valueClass = ov::ClassOf(id);
    // Zero is a proper integer value, but for the other classes it is a null pointer.
    if (value == 0 && valueClass != ov::ShapeValueClass::Integer)
        return E_INVALIDARG;
    data_.properties.insert_or_assign(id, CopyValue(valueClass, value));
    return S_OK;
}

HRESULT Shape::AttachToGroup(IKShapeObject* group) {
    return Assign(data_.groupHandle, HandleOf(group));
}

HRESULT Shape::SetAnchor(IKShapeAnchor* anchor) {
    auto* frame = dynamic_cast<ShapeFrame*>(anchor);
    return frame ? Assign(data_.frame, frame) : E_INVALIDARG;
}

HRESULT Shape::AddDiagramLink(IKShapeObject* from, IKShapeObject* to, IKShapeObject* connector) {
    if (!from || !to)
        return E_INVALIDARG;
    data_.diagram.links.push_back({HandleOf(from), HandleOf(to), HandleOf(connector)});
    return S_OK;
}

HRESULT Shape::GetAt(int32_t index, IKShape** child) {
    // A negative index becomes a huge size_t, so this one comparison covers both ends.
    if (static_cast<size_t>(index) >= data_.children.size())
        return E_INVALIDARG;
    return HandOut(data_.children[static_cast<size_t>(index)], child);
}

HRESULT Shape::AddChild(IKShape* child) {
    auto* shape = dynamic_cast<Shape*>(child);
    // Members are made after their group, so no group can come to hold itself.
    if (!IsGroup() || !shape || shape->data_.handle <= data_.handle)
        return E_INVALIDARG;
    data_.children.emplace_back(shape);
    return S_OK;
}

}  // namespace host
