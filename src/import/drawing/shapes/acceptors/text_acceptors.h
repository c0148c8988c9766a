// The elements that hold the text of a shape.
#pragma once

#include "import/drawing/shapes/acceptors/base_acceptor.h"

class KTextBoxImpl : public KBaseAccImpl {
public:
    HRESULT AddAttributes(IIOPropBag*) override { return S_FALSE; }
};

// Passes its element, with all that is inside it, to the content acceptor of the current shape.
class KSubAccImporter : public KBaseAccImpl {
public:
    HRESULT BeginElement(uint32_t id) override {
        if (!inner_) {
            ownerElementId_ = id;
            if (Context().currentShape)
                Context().adaptor->CreateContentAcceptor(id, Context().currentShape.Get(), inner_.Put());
        }
        return inner_ ? inner_->BeginElement(id) : E_FAIL;
    }

    HRESULT AddAttributes(IIOPropBag* attributes) override {
        return inner_ ? inner_->AddAttributes(attributes) : E_FAIL;
    }

    HRESULT AddContent(uint32_t kind, VARIANT* value) override {
        return inner_ ? inner_->AddContent(kind, value) : E_FAIL;
    }

    HRESULT EndElement(uint32_t id) override {
        const HRESULT result = inner_ ? inner_->EndElement(id) : S_OK;
        if (id == ownerElementId_)
            inner_.Reset();
        return result;
    }

    ChildMode GetChildMode() const override { return ChildMode::SameAcceptor; }

private:
    uint32_t ownerElementId_ = 0;
    KComPtr<IIOAcceptor> inner_;
};
