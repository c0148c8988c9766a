#pragma once

#include <array>
#include <vector>

#include "css/attribute.h"

namespace cssengine {

// The setters of a box's top, right, bottom and left.
template <class Value>
using BoxSetters = std::array<void (Attribute::*)(Value), 4>;

// Spreads one to four words over the sides of a box, as margin and padding do. A word that `read` refuses leaves its
// sides alone.
template <class Value, class Reader>
void SetBoxSides(Attribute& style, const std::vector<WStringView>& words, Reader read,
                 const BoxSetters<Value>& setters) {
    constexpr size_t kWordOfSide[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    if (words.empty() || words.size() > setters.size())
        return;
    for (size_t side = 0; side < setters.size(); ++side) {
        if (Value value; read(words[kWordOfSide[words.size() - 1][side]], value))
            (style.*setters[side])(value);
    }
}

}  // namespace cssengine
