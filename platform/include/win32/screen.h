#pragma once

#include <string>
#include <string_view>

#include "win32/types.h"

inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// The screen's logical dots per inch along LOGPIXELSX or LOGPIXELSY.
constexpr int GetDeviceCaps(int /*axis*/) {
    return 96;
}

// Black for an index that names no system colour.
COLORREF GetSysColor(int index);

// The face that the font mapper chooses when asked for this one.
inline std::u16string GetTextFaceW(std::u16string_view requestedFace) {
    return std::u16string(requestedFace);
}

// One line on standard error.
void MessageBoxW(std::u16string_view text, std::u16string_view caption);
