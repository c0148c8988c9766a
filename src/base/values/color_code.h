#pragma once

#include "base/text/text.h"
#include "win32/types.h"

inline constexpr COLORREF kNotAColor = 0xFFFFFFFF;

// "rgb" and "rrggbb" in hexadecimal digits; a missing or invalid digit counts 0.
COLORREF ParseShortHexColor(WStringView digits);
COLORREF ParseHexColor(WStringView digits);

// "#rgb", "#rrggbb" or "rgb(r,g,b)", spaces ignored; kNotAColor for anything else.
COLORREF ParseColorCode(WStringView text);

inline constexpr uint32_t kOpaqueAlpha = 0xFF000000;

// The colour as 0x00RRGGBB and as 0xFFRRGGBB.
constexpr uint32_t ColorRefToRgb(COLORREF color) {
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}
constexpr uint32_t ColorRefToArgb(COLORREF color) {
    return kOpaqueAlpha | ColorRefToRgb(color);
}
