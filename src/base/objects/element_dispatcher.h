#pragma once

#include <vector>

#include "base/objects/attribute_lists.h"

// The handler above the top element: it accepts the one registered element and nothing else.
class _KRootElementHandler final : public rud::KNonAddRefReleaseUnknown<Implements<IKElementHandler>> {
public:
    void Register(uint32_t id, IKElementHandler* handler);

    HRESULT StartElement(uint32_t, IKAttributes*) override { return E_UNEXPECTED; }
    HRESULT SetValue(VARIANT*) override { return E_UNEXPECTED; }
    HRESULT EndElement(uint32_t) override { return E_UNEXPECTED; }
    HRESULT EnterSubElement(uint32_t childId, IKElementHandler** child) override;

private:
    uint32_t id_ = 0;
    KComPtr<IKElementHandler> handler_;
};

// Turns an element stream into calls on a stack of handlers, one for each open element.
// An element's start is held back until its attributes are known.
class KElementDispatcher : public Implements<IKContentHandler> {
public:
    static constexpr uint32_t kNoElement = 0x8FFFFFFF;

    // Drops whatever is open and accepts `id` as the top element from now on.
    void SetRootHandler(uint32_t id, IKElementHandler* handler);

    // A refused element is not opened, so its end is refused too, unless the open element has the same id.
    HRESULT StartElement(uint32_t id) override;
    HRESULT Attributes(IKAttributes* attributes) override;
    HRESULT Content(VARIANT* value) override;
    HRESULT EndElement(uint32_t id) override;
    HRESULT StartDocument(uint32_t) override { return S_OK; }
    HRESULT EndDocument(uint32_t) override { return S_OK; }

private:
    struct OpenElement {
        uint32_t id;
        KComPtr<IKElementHandler> handler;
    };

    IKElementHandler& Current();
    void StartPendingElement();

    _KRootElementHandler root_;
    _KRONullAttributes noAttributes_;
    std::vector<OpenElement> open_;
    uint32_t pendingId_ = kNoElement;
};
