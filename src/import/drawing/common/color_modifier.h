// Colours that are given relative to a fill's own colour.
#pragma once

#include "ov/shape.h"

constexpr uint32_t MakeColorModifier(ov::ColorOperation operation, uint8_t amount) {
    return ov::kColorModifierMark | static_cast<uint32_t>(operation) << 8 | uint32_t{amount} << 16;
}

// Treats the three channels alike, so their order does not matter. The top byte comes out 0.
COLORREF ApplyColorModifier(COLORREF color, uint32_t modifier);
