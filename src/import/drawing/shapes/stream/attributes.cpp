/*
 * Stores bytes as kept data and finds the items of a KAttributes by index or id.
 */
#include "import/drawing/shapes/stream/attributes.h"

#include "import/drawing/shapes/stream/data_keeper.h"

void KAttributes::SetBinary(uint32_t id, std::span<const std::byte> bytes) {
    if (!bytes.empty())
        SetVariant(id, Variant(CreateDataKeeper(CopyToSharedBlock(bytes).get()).Get()));
}

// The value pointer leads into items_, so adding or removing an item can invalidate it.
HRESULT KAttributes::GetAt(uint32_t index, uint32_t* id, VARIANT** value) {
    if (index >= items_.size())
        return kAttributeIndexOutOfRange;
    *id = items_[index].id;
    *value = &items_[index].value;
    return S_OK;
}

// The first item with the id wins; value may be null when only the index is wanted.
int32_t KAttributes::Find(uint32_t id, VARIANT** value) {
    for (Item& item : items_) {
        if (item.id != id)
            continue;
        if (value)
            *value = &item.value;
        return static_cast<int32_t>(&item - items_.data());
    }
    return -1;
}
