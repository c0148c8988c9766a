#include "win32/screen.h"

#include <cstdio>
#include <iterator>

#include "win32/code_page.h"

COLORREF GetSysColor(int index) {
    constexpr COLORREF kColors[] = {
        RGB(200, 200, 200),  // scroll bar
        RGB(0, 0, 0),        // desktop
        RGB(153, 180, 209),  // active caption
        RGB(191, 205, 219),  // inactive caption
        RGB(240, 240, 240),  // menu
        RGB(255, 255, 255),  // window
        RGB(100, 100, 100),  // window frame
        RGB(0, 0, 0),        // menu text
        RGB(0, 0, 0),        // window text
        RGB(0, 0, 0),        // caption text
        RGB(180, 180, 180),  // active border
        RGB(244, 247, 252),  // inactive border
        RGB(171, 171, 171),  // application workspace
        RGB(0, 120, 215),    // highlight
        RGB(255, 255, 255),  // highlighted text
        RGB(240, 240, 240),  // button face
        RGB(160, 160, 160),  // button shadow
        RGB(109, 109, 109),  // grey text
        RGB(0, 0, 0),        // button text
        RGB(0, 0, 0),        // inactive caption text
        RGB(255, 255, 255),  // button highlight
        RGB(105, 105, 105),  // dark shadow
        RGB(227, 227, 227),  // light edge
        RGB(0, 0, 0),        // tooltip text
        RGB(255, 255, 225),  // tooltip
    };
    return index >= 0 && index < std::ssize(kColors) ? kColors[index] : 0;
}

void MessageBoxW(std::u16string_view text, std::u16string_view caption) {
    std::fprintf(stderr, "%s: %s\n", WideToUtf8(caption).c_str(), WideToUtf8(text).c_str());
}
