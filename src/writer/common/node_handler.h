#pragma once

#include <memory>

#include "base/objects/object_base.h"
#include "ovhtmrw/content_ids.h"
#include "writer/common/attribute_reader.h"
#include "writer/common/elements.h"

namespace writer {

// The handler of one element of a host's stream. It writes into one node, and shares a context with its whole tree.
// By itself it accepts anything, does nothing and takes no children.
template <class SharedContext>
class NodeHandler : public Implements<IKElementHandler> {
public:
    HRESULT StartElement(uint32_t id, IKAttributes* attributes) final {
        Start(id);
        return AddAttributes(attributes);
    }

    HRESULT SetValue(VARIANT*) override { return S_OK; }
    HRESULT EndElement(uint32_t) override { return S_OK; }

    HRESULT EnterSubElement(uint32_t childId, IKElementHandler** child) final {
        if (!node_ || !child)
            return E_INVALIDARG;
        *child = nullptr;
        return CreateChild(childId, *child);
    }

    virtual ~NodeHandler() = default;

    virtual HRESULT Start(uint32_t /*id*/) { return S_OK; }
    virtual HRESULT AddAttributes(IKAttributes*) { return S_OK; }

    // Both are kept alive, so the host may release the handlers and the document in any order.
    virtual HRESULT SetContext(RFNode* node, std::shared_ptr<SharedContext> context) {
        node_ = node;
        context_ = std::move(context);
        return S_OK;
    }

protected:
    // Only called when this handler has a node.
    virtual HRESULT CreateChild(uint32_t /*id*/, IKElementHandler*& /*child*/) { return E_FAIL; }

    // Makes the handler of a child element, which writes into `node`.
    template <class Handler, class... Args>
    HRESULT Bind(IKElementHandler*& child, RFNode* node, Args&&... args) {
        KComPtr<Handler> handler = rud::MakeObject<Handler>(std::forward<Args>(args)...);
        handler->SetContext(node, context_);
        child = handler.Detach();
        return S_OK;
    }

    RFNode* Node() const { return node_.Get(); }
    SharedContext& Context() const { return *context_; }

private:
    RefPtr<RFNode> node_;
    std::shared_ptr<SharedContext> context_;
};

// A handler whose work is in its attributes.
template <class SharedContext>
class AttributeHandler : public NodeHandler<SharedContext> {
public:
    HRESULT AddAttributes(IKAttributes* attributes) final {
        return this->Node() && attributes ? Read(AttributeReader(*attributes)) : E_INVALIDARG;
    }

protected:
    virtual HRESULT Read(const AttributeReader& attributes) = 0;
};

// A handler that only holds elements of one kind, which write into the same node.
template <class SharedContext, uint32_t kChildId, class ChildHandler>
class ListHandler : public NodeHandler<SharedContext> {
protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) final {
        return id == kChildId ? this->template Bind<ChildHandler>(child, this->Node()) : E_FAIL;
    }
};

}  // namespace writer
