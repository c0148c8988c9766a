#pragma once

#include <cstring>
#include <unordered_map>

#include "base/text/text_map.h"
#include "css/cascade/ancestry.h"
#include "css/cascade/element_style.h"

namespace cssengine {

// All that one step of the cascade depends on, besides the rules. Records are shared, so an address stands for a
// content.
template <class Text>
struct BasicStyleKey {
    const Attribute* base = nullptr;  // The style that the step starts from.
    const Tag* tag = nullptr;
    const Tag* parentTag = nullptr;
    Ancestry::Signature ancestry = 0;
    Text classes{};
    Text id{};
    Text declarations{};
    // Of all the above, worked out once by the one who makes the key (see StyleKey), so that a step that misses and
    // then adds its result does not hash its texts again.
    size_t hash = 0;

    template <class Other>
    bool operator==(const BasicStyleKey<Other>& other) const {
        return hash == other.hash && base == other.base && tag == other.tag && parentTag == other.parentTag &&
               ancestry == other.ancestry && IsSameText(classes, other.classes) && IsSameText(id, other.id) &&
               IsSameText(declarations, other.declarations);
    }

private:
    // Compared as memory, which is quicker than unit by unit.
    static bool IsSameText(WStringView left, WStringView right) {
        return left.size() == right.size() &&
               (left.empty() || std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) == 0);
    }
};

// A key is made from its addresses, then completed with its texts, whose hashes (HashedStyleTexts) the caller has at
// hand.
struct StyleKey : BasicStyleKey<WStringView> {
    // The hash of the addresses and the signature.
    StyleKey& HashAddresses() {
        hash = ancestry;
        for (const void* address :
             {static_cast<const void*>(base), static_cast<const void*>(tag), static_cast<const void*>(parentTag)})
            hash = HashCombine(hash, reinterpret_cast<uintptr_t>(address));
        return *this;
    }
    // Adds a text that is now part of the key, by its hash.
    StyleKey& HashText(size_t textHash) {
        hash = HashCombine(hash, textHash);
        return *this;
    }
};

// Remembers the results of a step of the cascade. It starts afresh when it is full, as on a page whose every element
// has a style of its own.
class StyleCache {
public:
    explicit StyleCache(size_t capacity) : capacity_(capacity) {}

    // Null when the step must be computed. Valid until the cache changes.
    const ElementStyle* Find(const StyleKey& key) const;
    void Add(const StyleKey& key, const ElementStyle& result);
    void Clear();

private:
    struct KeyHash {
        using is_transparent = void;

        template <class Text>
        size_t operator()(const BasicStyleKey<Text>& key) const noexcept {
            return key.hash;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const auto& left, const auto& right) const { return left == right; }
    };
    struct Entry {
        RefPtr<const Attribute> base;  // Keeps the key's address from passing to another record.
        ElementStyle result;
    };

    size_t capacity_;
    std::unordered_map<BasicStyleKey<WString>, Entry, KeyHash, KeyEqual> entries_;
};

}  // namespace cssengine
