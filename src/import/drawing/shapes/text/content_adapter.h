// Joins a drawing stream to a receiver of the host's general element streams.
#pragma once

#include <memory>
#include <vector>

#include "base/objects/attribute_lists.h"
#include "import/drawing/shapes/stream/io_acceptor.h"

// A bag seen as an attribute list. A nested bag appears as the address of another such view.
class KAdaptPb2Attr final : public KROAttributes {
public:
    void SetBag(IIOPropBag* bag);

    uint32_t Count() override { return static_cast<uint32_t>(nested_.size()); }
    HRESULT GetAt(uint32_t index, uint32_t* id, VARIANT** value) override;
    int32_t Find(uint32_t id, VARIANT** value) override;

private:
    struct NestedView {
        std::unique_ptr<KAdaptPb2Attr> view;
        Variant address;
    };

    KComPtr<IIOPropBag> bag_;
    std::vector<NestedView> nested_;  // one for each entry, filled when a nested bag is first read
};

// Passes one element, with all that is inside it, to a content handler as a document.
class KAdaptContHdl2Acc : public Implements<IIOAcceptor> {
public:
    explicit KAdaptContHdl2Acc(IKContentHandler& handler) : handler_(&handler) {}

    HRESULT BeginElement(uint32_t id) override;
    HRESULT AddAttributes(IIOPropBag* attributes) override;
    HRESULT AddContent(uint32_t kind, VARIANT* value) override;
    HRESULT EndElement(uint32_t id) override;

private:
    HRESULT AbortIfAsked(HRESULT result);

    KComPtr<IKContentHandler> handler_;
    uint32_t depth_ = 0;
};
