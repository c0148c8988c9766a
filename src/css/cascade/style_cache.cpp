#include "css/cascade/style_cache.h"

namespace cssengine {

const ElementStyle* StyleCache::Find(const StyleKey& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? &found->second.result : nullptr;
}

void StyleCache::Add(const StyleKey& key, const ElementStyle& result) {
    if (entries_.size() >= capacity_)
        Clear();
    entries_.emplace(BasicStyleKey<WString>{key.base, key.tag, key.parentTag, key.ancestry, WString(key.classes),
                                            WString(key.id), WString(key.declarations), key.hash},
                     Entry{key.base, result});
}

void StyleCache::Clear() {
    // Unlike clear(), this does not leave a large table to be wiped again at every later change of the rules.
    entries_ = decltype(entries_)();
}

}  // namespace cssengine
