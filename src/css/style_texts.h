#pragma once

#include "frame/base/text/text.h"

namespace cssengine {

// What an element says about its style: classes, id and declarations, each with its hash (StyleTextHash).
struct HashedStyleTexts {
    static HashedStyleTexts Of(WStringView classes, WStringView id, WStringView declarations) {
        return {classes, id, declarations, StyleTextHash(classes), StyleTextHash(id), StyleTextHash(declarations)};
    }

    // The hash of a text; 0 for an empty one.
    static size_t StyleTextHash(WStringView text) { return text.empty() ? 0 : QuickTextHash(text); }

    WStringView classes;
    WStringView id;
    WStringView declarations;
    size_t classesHash;
    size_t idHash;
    size_t declarationsHash;
};

}  // namespace cssengine
