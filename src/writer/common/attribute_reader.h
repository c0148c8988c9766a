#pragma once

#include <optional>

#include "base/text/text.h"
#include "ovhtmrw/element_stream.h"

namespace writer {

// Reads the attributes of a host element. A value of the wrong type counts as missing.
class AttributeReader {
public:
    explicit AttributeReader(IKAttributes& attributes) : attributes_(attributes) {}

    // Of several items with one id, these take the last.
    std::optional<int32_t> Int(uint32_t id) const;
    int32_t Int(uint32_t id, int32_t fallback) const { return Int(id).value_or(fallback); }
    std::optional<WStringView> Text(uint32_t id) const;

    // And these the first.
    std::optional<int32_t> FindInt(uint32_t id) const;
    IKAttributes* FindList(uint32_t id) const;

    // Calls visit(id, value) for each item of the type, in order.
    template <class Visitor>
    void ForEach(VARTYPE type, Visitor visit) const {
        for (uint32_t index = 0, count = attributes_.Count(); index < count; ++index) {
            uint32_t id = 0;
            VARIANT* value = nullptr;
            if (SUCCEEDED(attributes_.GetAt(index, &id, &value)) && value && value->vt == type)
                visit(id, *value);
        }
    }

private:
    const VARIANT* First(uint32_t id, VARTYPE type) const;
    const VARIANT* Last(uint32_t id, VARTYPE type) const;

    IKAttributes& attributes_;
};

}  // namespace writer
