// Making and reading the attribute bags of a drawing stream.
#pragma once

#include <optional>

#include "base/objects/object_base.h"
#include "base/text/text.h"
#include "import/drawing/shapes/stream/io_acceptor.h"
#include "ovhtmrw/element_stream.h"

// A bag that holds a deep copy of an attribute list.
class KAdaptAttr2Pb : public Implements<IIOPropBag> {
public:
    // An item that cannot be read keeps its place, and GetAt answers E_UNEXPECTED for it.
    HRESULT Init(IKAttributes* source);

    uint32_t Count() override { return static_cast<uint32_t>(entries_.size()); }
    HRESULT GetAt(int32_t index, uint32_t* id, VARIANT** value) override;
    int32_t Find(uint32_t id, VARIANT** value) override;

private:
    struct Entry {
        uint32_t id;
        Variant value;
    };

    std::vector<std::optional<Entry>> entries_;
};

KComPtr<IIOPropBag> CreatePropBag(IKAttributes* source);

// Null when the value holds no bag.
KComPtr<IIOPropBag> BagOf(const VARIANT* value);

// Nothing when the value does not convert.
std::optional<WString> TextOf(const VARIANT* value);

// The first entry with the id; null or nothing when there is none.
VARIANT* FindValue(IIOPropBag& bag, uint32_t id);
std::optional<int32_t> FindInt(IIOPropBag& bag, uint32_t id);
KComPtr<IIOPropBag> FindSet(IIOPropBag& bag, uint32_t id);

// Calls `visit(id, value)` for each entry that can be read, in order.
template <class Visit>
void ForEachEntry(IIOPropBag& bag, Visit visit) {
    for (uint32_t index = 0, count = bag.Count(); index < count; ++index) {
        uint32_t id = 0;
        VARIANT* value = nullptr;
        if (SUCCEEDED(bag.GetAt(static_cast<int32_t>(index), &id, &value)))
            visit(id, value);
    }
}
