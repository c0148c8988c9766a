/*
 * Passes elements to the filter in two forms and turns refusals into exceptions by way of Require.
 * Both sinks keep a stack of what is open, because EndElement wants the id again, so Open and
 * TryClose have to be paired. ContentSink talks to one handler throughout, while HandlerSink asks
 * the handler of the innermost open element for the next one. TryClose hands its result back to
 * the caller instead of throwing.
 */
#include "host/save/element_sink.h"

#include "host/save/save_error.h"

namespace host {

HRESULT AttributeList::GetAt(uint32_t index, uint32_t* id, VARIANT** value) {
    if (index >= items_.size())
        return kAttributeIndexOutOfRange;
    *id = items_[index].id;
    *value = &items_[index].value;
    return S_OK;
}

int32_t AttributeList::Find(uint32_t id, VARIANT** value) {
    for (size_t index = 0; index < items_.size(); ++index) {
        if (items_[index].id == id) {
            *value = &items_[index].value;
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

void ElementSink::Close() {
    Require(TryClose());
}

void ElementSink::Put(uint32_t id, AttributeList attributes) {
    Open(id, std::move(attributes));
    Close();
}

void ContentSink::Open(uint32_t id, AttributeList attributes) {
    Require(handler_.StartElement(id));
    // Pushed only after StartElement has succeeded, so an element refused there is not on the
    // stack.
    openIds_.push_back(id);
    Require(handler_.Attributes(&attributes));
}

void ContentSink::SetValue(Variant value) {
    Require(handler_.Content(&value));
}

HRESULT ContentSink::TryClose() {
    const uint32_t id = openIds_.back();
    openIds_.pop_back();
    return handler_.EndElement(id);
}

void HandlerSink::Open(uint32_t id, AttributeList attributes) {
    KComPtr<IKElementHandler> handler = &root_;
    if (!open_.empty())
        Require(open_.back().handler->EnterSubElement(id, handler.Put()));
    // The parent may report success and still give no handler, which counts as a failure too.
    Require(handler ? handler->StartElement(id, &attributes) : E_UNEXPECTED);
    open_.push_back({id, std::move(handler)});
}

void HandlerSink::SetValue(Variant value) {
    Require(open_.back().handler->SetValue(&value));
}

HRESULT HandlerSink::TryClose() {
    const OpenElement element = std::move(open_.back());
    open_.pop_back();
    return element.handler->EndElement(element.id);
}

}  // namespace host
