/*
 * Sends each stream event to the handler of the innermost open element, or to the root handler
 * when none is open. Opening an element asks its parent for a handler and pushes it; the new
 * handler's own start follows with its attributes, or with an empty list once content, a child or
 * the end arrives first.
 */
#include "base/objects/element_dispatcher.h"

void _KRootElementHandler::Register(uint32_t id, IKElementHandler* handler) {
    id_ = id;
    handler_ = handler;
}

HRESULT _KRootElementHandler::EnterSubElement(uint32_t childId, IKElementHandler** child) {
    if (!handler_ || childId != id_)
        return E_UNEXPECTED;
    handler_.CopyTo(child);
    return S_OK;
}

void KElementDispatcher::SetRootHandler(uint32_t id, IKElementHandler* handler) {
    root_.Register(id, handler);
    open_.clear();
    pendingId_ = kNoElement;
}

HRESULT KElementDispatcher::StartElement(uint32_t id) {
    StartPendingElement();
    KComPtr<IKElementHandler> child;
    const HRESULT result = Current().EnterSubElement(id, child.Put());
    if (FAILED(result))
        return result;
    if (!child)
        return E_UNEXPECTED;
    open_.push_back({id, std::move(child)});
    pendingId_ = id;
    return result;
}

HRESULT KElementDispatcher::Attributes(IKAttributes* attributes) {
    // The pending id is cleared before the handler runs, so later events do not start the element
    // again.
    return Current().StartElement(std::exchange(pendingId_, kNoElement), attributes ? attributes : &noAttributes_);
}

HRESULT KElementDispatcher::Content(VARIANT* value) {
    StartPendingElement();
    return Current().SetValue(value);
}

HRESULT KElementDispatcher::EndElement(uint32_t id) {
    if (open_.empty() || open_.back().id != id)
        return E_UNEXPECTED;
    StartPendingElement();
    // Moved out before the pop, so the handler outlives its stack entry until its EndElement
    // returns.
    const KComPtr<IKElementHandler> handler = std::move(open_.back().handler);
    open_.pop_back();
    return handler->EndElement(id);
}

IKElementHandler& KElementDispatcher::Current() {
    return open_.empty() ? root_ : *open_.back().handler;
}

void KElementDispatcher::StartPendingElement() {
    if (pendingId_ != kNoElement)
        Attributes(&noAttributes_);
}
