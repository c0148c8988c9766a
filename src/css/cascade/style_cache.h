#pragma once

#include <unordered_map>

#include "css/cascade/ancestry.h"
#include "css/cascade/element_style.h"
#include "frame/base/text/text_map.h"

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

    auto Tied() const {
        return std::tuple(base, tag, parentTag, ancestry, WStringView(classes), WStringView(id),
                          WStringView(declarations));
    }
};

using StyleKey = BasicStyleKey<WStringView>;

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
        size_t operator()(const BasicStyleKey<Text>& key) const {
            size_t hash = key.ancestry;
            for (const void* address : std::initializer_list<const void*>{key.base, key.tag, key.parentTag})
                hash = HashCombine(hash, std::hash<const void*>()(address));
            for (WStringView text : std::initializer_list<WStringView>{key.classes, key.id, key.declarations})
                hash = HashCombine(hash, text.empty() ? 0 : TextHash()(text));
            return hash;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const auto& left, const auto& right) const { return left.Tied() == right.Tied(); }
    };
    struct Entry {
        RefPtr<const Attribute> base;  // Keeps the key's address from passing to another record.
        ElementStyle result;
    };

    size_t capacity_;
    std::unordered_map<BasicStyleKey<WString>, Entry, KeyHash, KeyEqual> entries_;
};

}  // namespace cssengine
