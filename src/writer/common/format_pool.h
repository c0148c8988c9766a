#pragma once

#include <array>
#include <bit>
#include <unordered_map>

#include "base/text/text_map.h"
#include "ov/cell_format.h"

namespace writer {

// Folds formats that are equal onto the first of them, so that their cells share a class.
class FormatPool {
public:
    // Fonts and number formats are told apart by identity, not by content.
    struct Key {
        XfAttributes attributes;
        XfMask mask;
        int32_t parent;
        uintptr_t font;
        uintptr_t numberFormat;

        bool operator==(const Key&) const = default;
    };

    // The number of the first format with this key; `number` when it is the first itself.
    int32_t FindOrAdd(const Key& key, int32_t number) { return firstOf_.try_emplace(key, number).first->second; }

private:
    struct KeyHash {
        size_t operator()(const Key& key) const {
            size_t hash = HashCombine(key.mask.Bits(), static_cast<size_t>(key.parent));
            for (const uint64_t word : std::bit_cast<std::array<uint64_t, 2>>(key.attributes))
                hash = HashCombine(hash, word);
            return HashCombine(HashCombine(hash, key.font), key.numberFormat);
        }
    };

    std::unordered_map<Key, int32_t, KeyHash> firstOf_;
};

}  // namespace writer
