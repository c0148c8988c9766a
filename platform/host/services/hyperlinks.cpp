/*
 * Builds links in two steps: Add stores the area and hands out a handle, and the handle's SetInfo
 * fills in the rest of that entry.
 */
#include "host/services/hyperlinks.h"

#include "host/text.h"

namespace host {

// Lets a filter fill in a link that it has added.
class Hyperlinks::Handle : public Implements<IKHyperlink> {
public:
    Handle(Hyperlinks& owner, size_t index) : owner_(&owner), index_(index) {}

    HRESULT SetInfo(uint32_t kind, const char16_t* address, const char16_t* location, const char16_t* text,
                    const char16_t* screenTip) override {
        // Looked up by index on each call, since a later Add may move the vector's elements and a
        // kept pointer would dangle.
        Link& link = owner_->links_[index_];
        link.kind = kind;
        link.address = TextOrEmpty(address);
        link.location = TextOrEmpty(location);
        link.text = TextOrEmpty(text);
        link.tip = TextOrEmpty(screenTip);
        return S_OK;
    }

private:
    // Keeps the list alive for as long as a handle to it is held.
    KComPtr<Hyperlinks> owner_;
    size_t index_;
};

HRESULT Hyperlinks::Add(IKHyperlink** link, const RangeRef* range) {
    *link = nullptr;
    // A range that gives no area adds no link, and the caller's pointer stays null.
    const std::optional<Area> area = AreaOf(range);
    if (!area)
        return E_INVALIDARG;
    links_.emplace_back().area = *area;
    return HandOut(MakeComObject<Handle>(*this, links_.size() - 1), link);
}

}  // namespace host
