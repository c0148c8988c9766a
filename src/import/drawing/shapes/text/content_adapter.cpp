/*
 * Turns the calls of a drawing stream into those of a content handler, with one document around
 * each outermost element. KAdaptContHdl2Acc counts open elements in depth_ to know when to start
 * and end that document. Attributes pass through a KAdaptPb2Attr, which wraps the bag and builds
 * further views for nested bags as they are read.
 */
#include "import/drawing/shapes/text/content_adapter.h"

#include "import/drawing/shapes/stream/prop_bag.h"

namespace {

constexpr uint32_t kCompleted = 0;
constexpr uint32_t kAborted = 1;

}  // namespace

void KAdaptPb2Attr::SetBag(IIOPropBag* bag) {
    // Dropping the old views ends the addresses that GetAt gave out for the previous bag.
    nested_ = std::vector<NestedView>(bag ? bag->Count() : 0);
    bag_ = bag;
}

HRESULT KAdaptPb2Attr::GetAt(uint32_t index, uint32_t* id, VARIANT** value) {
    if (!bag_)
        return E_UNEXPECTED;
    if (index >= nested_.size())
        return E_INVALIDARG;
    if (!id && !value)
        return S_FALSE;
    const HRESULT result = bag_->GetAt(static_cast<int32_t>(index), id, value);
    const KComPtr<IIOPropBag> inner = SUCCEEDED(result) && value ? BagOf(*value) : nullptr;
    if (!inner)
        return result;

    NestedView& nested = nested_[index];
    // The view is built once and kept, so a second read of the entry gives the same address. It
    // lives as long as this list does.
    if (!nested.view) {
        auto view = std::make_unique<KAdaptPb2Attr>();
        view->SetBag(inner.Get());
        nested.address = Variant::OfAddress(static_cast<IKAttributes*>(view.get()));
        nested.view = std::move(view);
    }
    *value = &nested.address;
    return result;
}

int32_t KAdaptPb2Attr::Find(uint32_t id, VARIANT** value) {
    // The error code is negative, so a caller that tests for an index below 0 takes it as not
    // found.
    if (!bag_)
        return E_UNEXPECTED;
    const int32_t index = bag_->Find(id, nullptr);
    if (index < 0 || !value)
        return index;
    if (static_cast<size_t>(index) >= nested_.size())
        return E_UNEXPECTED;
    // Reading through GetAt makes a nested bag come out as a view here too.
    return SUCCEEDED(GetAt(static_cast<uint32_t>(index), nullptr, value)) ? index : -1;
}

HRESULT KAdaptContHdl2Acc::BeginElement(uint32_t id) {
    if (depth_ == 0 && FAILED(handler_->StartDocument(0)))
        return E_ABORT;
    const HRESULT result = handler_->StartElement(id);
    if (SUCCEEDED(result))
        ++depth_;
    else if (depth_ == 0)
        handler_->EndDocument(kAborted);
    return result;
}

HRESULT KAdaptContHdl2Acc::AddAttributes(IIOPropBag* attributes) {
    // The list lives only for this call, so the handler must not keep its address.
    KAdaptPb2Attr list;
    list.SetBag(attributes);
    return AbortIfAsked(handler_->Attributes(&list));
}

HRESULT KAdaptContHdl2Acc::AddContent(uint32_t /*kind*/, VARIANT* value) {
    return AbortIfAsked(handler_->Content(value));
}

HRESULT KAdaptContHdl2Acc::EndElement(uint32_t id) {
    const HRESULT result = AbortIfAsked(handler_->EndElement(id));
    // Two nested elements bring the depth to 2; the inner end leaves 1, and the outer end leaves 0
    // and completes the document.
    if (SUCCEEDED(result) && depth_ > 0 && --depth_ == 0)
        return handler_->EndDocument(kCompleted);
    return result;
}

HRESULT KAdaptContHdl2Acc::AbortIfAsked(HRESULT result) {
    if (result == E_ABORT || result == E_ACCESSDENIED) {
        handler_->EndDocument(kAborted);
        // At depth 0 a later EndElement cannot report the aborted document as completed.
        depth_ = 0;
    }
    return result;
}
