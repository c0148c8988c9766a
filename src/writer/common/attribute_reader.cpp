/*
 * Looks up typed values in a host element's attributes by two routes, a scan of all the items
 * through Last and the list's own Find through First, and turns a null from either into an empty
 * result.
 */
#include "writer/common/attribute_reader.h"

namespace writer {

std::optional<int32_t> AttributeReader::Int(uint32_t id) const {
    const VARIANT* value = Last(id, VT_I4);
    return value ? std::optional(value->lVal) : std::nullopt;
}

std::optional<WStringView> AttributeReader::Text(uint32_t id) const {
    const VARIANT* value = Last(id, VT_BSTR);
    return value ? std::optional(ViewOf(value->bstrVal)) : std::nullopt;
}

std::optional<int32_t> AttributeReader::FindInt(uint32_t id) const {
    const VARIANT* value = First(id, VT_I4);
    return value ? std::optional(value->lVal) : std::nullopt;
}

IKAttributes* AttributeReader::FindList(uint32_t id) const {
    const VARIANT* value = First(id, VT_UINT);
    return value ? reinterpret_cast<IKAttributes*>(value->uintVal) : nullptr;
}

const VARIANT* AttributeReader::First(uint32_t id, VARTYPE type) const {
    VARIANT* value = nullptr;
    // Only the item that Find gives is tested; if its type is wrong, no later one is tried.
    return attributes_.Find(id, &value) >= 0 && value && value->vt == type ? value : nullptr;
}

const VARIANT* AttributeReader::Last(uint32_t id, VARTYPE type) const {
    const VARIANT* last = nullptr;
    // Items of another type never reach the comparison, so a number 7 followed by a text under the
    // same id still gives 7 for VT_I4.
    ForEach(type, [&](uint32_t itemId, const VARIANT& value) {
        if (itemId == id)
            last = &value;
    });
    return last;
}

}  // namespace writer
