/*
 * Holds what a caller says about an embedded or linked document: the setters each fill one field
 * of a Data, and readers take the whole of it through Get().
 */
#pragma once

#include <string>

#include "host/object.h"
#include "ov/shape.h"

namespace host {

// A document of another program that a shape shows.
class EmbeddedObject : public Implements<IKEmbeddedObject> {
public:
    struct Data {
        uint32_t shapeHandle = 0;
        DrawAspect aspect = DrawAspect::Content;
        LinkKind linkKind = LinkKind::Embedded;
        std::u16string progId;
        std::u16string source;
    };

    const Data& Get() const { return data_; }

    // Keeps the shape's handle and not the shape, so this object holds no reference to it.
    HRESULT BindShape(IKShape* shape) override { return shape ? shape->GetHandle(&data_.shapeHandle) : E_INVALIDARG; }
    HRESULT SetDrawAspect(DrawAspect aspect) override { return Assign(data_.aspect, aspect); }
    HRESULT SetProgId(BSTR progId) override { return Assign(data_.progId, BstrView(progId)); }
    // Null is refused and leaves the earlier source in place.
    HRESULT SetSource(const char16_t* source) override { return source ? Assign(data_.source, source) : E_INVALIDARG; }
    HRESULT SetLinkKind(LinkKind kind) override { return Assign(data_.linkKind, kind); }

private:
    Data data_;
};

}  // namespace host
