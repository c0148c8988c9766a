#pragma once

#include <atomic>
#include <cstdint>

#include "base/text/text.h"

namespace cssengine {

// What an element says about its style: classes, id and declarations, each with its hash (StyleTextHash).
struct HashedStyleTexts {
    static HashedStyleTexts Of(WStringView classes, WStringView id, WStringView declarations) {
        return {classes, id, declarations, StyleTextHash(classes), StyleTextHash(id), StyleTextHash(declarations)};
    }

    // The hash of a text; 0 for an empty one.
    static size_t StyleTextHash(WStringView text) { return text.empty() ? 0 : QuickTextHash(text); }

    // A number that no other texts are ever given, for a caller that keeps the same texts for many elements.
    static uint64_t NewOrigin() {
        static std::atomic<uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    WStringView classes;
    WStringView id;
    WStringView declarations;
    size_t classesHash;
    size_t idHash;
    size_t declarationsHash;
    // 0, or the NewOrigin that these texts were given: every element sent the same number has the same texts.
    uint64_t origin = 0;
};

}  // namespace cssengine
