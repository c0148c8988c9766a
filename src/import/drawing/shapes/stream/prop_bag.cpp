/*
 * Copies an attribute list into a bag that lives on its own, and reads typed values back out of
 * such bags. CreatePropBag fills a KAdaptAttr2Pb through Init, and Init comes back to
 * CreatePropBag for a nested list, so a tree of lists becomes a tree of bags. The readers at the
 * end go through the bag's Find, so with duplicate ids the first readable entry decides.
 */
#include "import/drawing/shapes/stream/prop_bag.h"

#include "base/values/variant_values.h"

namespace {

// A VT_UINT here is the address of a nested list, so a plain number must not come in under that
// type. A null address becomes an empty VT_UNKNOWN.
Variant CopyForBag(const VARIANT& value) {
    if (value.vt != VT_UINT)
        return Variant(value);
    auto* nested = reinterpret_cast<IKAttributes*>(value.uintVal);
    const KComPtr<IIOPropBag> bag = nested ? CreatePropBag(nested) : nullptr;
    return Variant(bag.Get());
}

}  // namespace

HRESULT KAdaptAttr2Pb::Init(IKAttributes* source) {
    entries_.clear();
    entries_.resize(source ? source->Count() : 0);
    for (uint32_t index = 0; index < entries_.size(); ++index) {
        uint32_t id = 0;
        VARIANT* value = nullptr;
        if (SUCCEEDED(source->GetAt(index, &id, &value)))
            entries_[index] = Entry{id, CopyForBag(*value)};
    }
    return S_OK;
}

HRESULT KAdaptAttr2Pb::GetAt(int32_t index, uint32_t* id, VARIANT** value) {
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends.
    if (static_cast<size_t>(index) >= entries_.size())
        return E_INVALIDARG;
    std::optional<Entry>& entry = entries_[static_cast<size_t>(index)];
    if (!entry)
        return E_UNEXPECTED;
    if (id)
        *id = entry->id;
    // The pointer leads into the bag itself and is good only until the bag is filled again or
    // released.
    if (value)
        *value = &entry->value;
    return S_OK;
}

int32_t KAdaptAttr2Pb::Find(uint32_t id, VARIANT** value) {
    for (std::optional<Entry>& entry : entries_) {
        if (!entry || entry->id != id)
            continue;
        if (value)
            *value = &entry->value;
        return static_cast<int32_t>(&entry - entries_.data());
    }
    return -1;
}

KComPtr<IIOPropBag> CreatePropBag(IKAttributes* source) {
    auto bag = rud::MakeObject<KAdaptAttr2Pb>();
    bag->Init(source);
    return bag;
}

KComPtr<IIOPropBag> BagOf(const VARIANT* value) {
    return Query<IIOPropBag>(value && value->vt == VT_UNKNOWN ? value->punkVal : nullptr);
}

std::optional<WString> TextOf(const VARIANT* value) {
    Variant text;
    if (!value || FAILED(ConvertVariant(&text, VT_BSTR, value)))
        return std::nullopt;
    // The characters are copied out before `text` frees its string on return.
    return WString(BstrView(text.bstrVal));
}

VARIANT* FindValue(IIOPropBag& bag, uint32_t id) {
    VARIANT* value = nullptr;
    return bag.Find(id, &value) >= 0 ? value : nullptr;
}

std::optional<int32_t> FindInt(IIOPropBag& bag, uint32_t id) {
    const VARIANT* value = FindValue(bag, id);
    return value ? std::optional(VariantToInt(value)) : std::nullopt;
}

KComPtr<IIOPropBag> FindSet(IIOPropBag& bag, uint32_t id) {
    return BagOf(FindValue(bag, id));
}
