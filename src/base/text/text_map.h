#pragma once

#include <unordered_map>
#include <unordered_set>

#include "base/text/text.h"

// Hashed containers with text keys that can be searched with a view.
template <class Value, class Key = WString>
using TextMap = std::unordered_map<Key, Value, TextHash, TextEqual>;

template <class Key = WString>
using TextSet = std::unordered_set<Key, TextHash, TextEqual>;

constexpr size_t HashCombine(size_t seed, size_t value) {
    return GoldenMix(seed ^ value) + (seed >> 29);
}
