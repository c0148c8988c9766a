#pragma once

#include "base/text/text.h"

namespace cssengine {

// The tags that the cascade treats specially.
enum class TagKind { Other, A, Basefont, Blockquote, Body, Font, S, Span, Sub, Sup, Table, Td, Th, Tr, U, Vml };

// An element's tag, examined once for each spelling.
struct Tag {
    explicit Tag(WStringView spelling);

    template <class... Kinds>
    bool Is(Kinds... kinds) const {
        return ((kind == kinds) || ...);
    }

    WString name;  // In lower case.
    TagKind kind;
    bool isLowerCaseTable;  // "table" and "TABLE" inherit differently.
};

}  // namespace cssengine
