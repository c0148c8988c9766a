#pragma once

#include <vector>

#include "base/objects/object_base.h"
#include "import/drawing/shapes/extern_adaptor.h"
#include "ov/drawing_schema.h"

struct DrawingImportContext;

// Who receives the elements inside an element.
enum class ChildMode { NewAcceptor = 1, SameAcceptor = 2 };

// The receiver of one element. As it stands, it is a container that takes neither attributes nor content.
class KBaseAccImpl : public Implements<IIOAcceptor> {
public:
    // Comes before BeginElement.
    void SetContext(DrawingImportContext& context) { context_ = &context; }

    HRESULT BeginElement(uint32_t) override { return S_OK; }
    HRESULT AddAttributes(IIOPropBag*) override { return E_NOTIMPL; }
    HRESULT AddContent(uint32_t, VARIANT*) override { return E_NOTIMPL; }
    HRESULT EndElement(uint32_t) override { return S_OK; }
    virtual ChildMode GetChildMode() const { return ChildMode::NewAcceptor; }

    // The group that shapes inside this element join, if the element has made one.
    virtual IKShape* GroupShape() const { return nullptr; }

protected:
    DrawingImportContext& Context() const { return *context_; }

private:
    DrawingImportContext* context_ = nullptr;
};

// What the acceptors of one drawing share.
struct DrawingImportContext {
    struct OpenElement {
        uint32_t elementId;
        KComPtr<KBaseAccImpl> acceptor;
    };

    static constexpr int32_t kNoDiagram = 4095;

    // Null for an id that names no shape.
    KComPtr<IKShapeObject> FindShape(uint32_t shapeId) const {
        KComPtr<IKShapeObject> shape;
        adaptor->FindShape(shapeId, shape.Put());
        return shape;
    }

    IUnknown* blipStore = nullptr;  // Kept alive by the adaptor.
    KComPtr<IKExternAdaptor> adaptor;
    // The shape whose element is open, or the background.
    KComPtr<IKShape> currentShape;
    std::vector<OpenElement> stack;
    // The kind of the last diagram, which decides what counts as one of its nodes.
    int32_t groupKind = kNoDiagram;
};
