/*
 * Routes the events of a drawing stream to the acceptors of its elements. BeginElement finds an
 * acceptor and puts it on a stack; attributes, content and the end of an element then go through
 * Forward to the top of that stack. A refused element never reaches the stack but is counted, so
 * every BeginElement, even a failed one, needs its EndElement.
 */
#include "import/drawing/shapes/drawing_acceptor.h"

#include "base/check.h"
#include "import/drawing/shapes/acceptors/importer_factory.h"

namespace {

// Keeps the stack of open elements, and passes each event to the acceptor of the innermost.
class KDrawingAccImpl : public Implements<IIOAcceptor> {
public:
    KDrawingAccImpl(IUnknown& blipStore, IKExternAdaptor& adaptor)
        : context_{.blipStore = &blipStore, .adaptor = &adaptor} {}

    HRESULT BeginElement(uint32_t id) override {
        KComPtr<KBaseAccImpl> acceptor;
        // Inside a refused element nothing is looked up, only counted. If one is refused and holds
        // another, the depth goes to 1 and 2, and their two ends bring it back to 0 with the stack
        // untouched.
        if (refusedDepth_ > 0 || FAILED(FindAcceptor(id, acceptor))) {
            ++refusedDepth_;
            return E_FAIL;
        }
        acceptor->SetContext(context_);
        // The entry stays even if the acceptor's own BeginElement fails, so that EndElement has
        // its match to pop.
        context_.stack.push_back({id, acceptor});
        return acceptor->BeginElement(id);
    }

    HRESULT AddAttributes(IIOPropBag* attributes) override {
        if (!attributes)
            return E_INVALIDARG;
        return Forward([&](KBaseAccImpl& acceptor) { return acceptor.AddAttributes(attributes); });
    }

    HRESULT AddContent(uint32_t kind, VARIANT* value) override {
        return Forward([&](KBaseAccImpl& acceptor) { return acceptor.AddContent(kind, value); });
    }

    HRESULT EndElement(uint32_t id) override {
        // The acceptor must hear of the end while it is still on top.
        const HRESULT result = Forward([&](KBaseAccImpl& acceptor) { return acceptor.EndElement(id); });
        if (refusedDepth_ > 0)
            --refusedDepth_;
        else if (!context_.stack.empty())
            context_.stack.pop_back();
        return result;
    }

private:
    HRESULT FindAcceptor(uint32_t id, KComPtr<KBaseAccImpl>& acceptor) {
        // An acceptor that serves its children itself is pushed again for each of them, so the
        // stack has one entry per accepted element.
        if (context_.stack.empty() || context_.stack.back().acceptor->GetChildMode() == ChildMode::NewAcceptor)
            return pres::dgio::CreateImporter(id, acceptor.Put());
        acceptor = context_.stack.back().acceptor;
        return S_OK;
    }

    template <class Call>
    HRESULT Forward(Call call) {
        if (refusedDepth_ > 0 || context_.stack.empty())
            return E_FAIL;
        try {
            return call(*context_.stack.back().acceptor);
        } catch (...) {
            return FailureOfCurrentException() == E_OUTOFMEMORY ? E_OUTOFMEMORY : E_FAIL;
        }
    }

    DrawingImportContext context_;
    size_t refusedDepth_ = 0;
};

}  // namespace

HRESULT CreateDrawingAcceptor(IUnknown* blipStore, IKExternAdaptor* adaptor, IIOAcceptor** acceptor) {
    if (!blipStore || !adaptor || !acceptor)
        return E_INVALIDARG;
    *acceptor = rud::MakeObject<KDrawingAccImpl>(*blipStore, *adaptor).Detach();
    return S_OK;
}
