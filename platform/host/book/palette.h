#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "ov/palette.h"

namespace host {

// The colours of a book, as 0xFFRRGGBB.
struct Palette {
    Palette() {
        std::ranges::transform(ov::kDefaultPalette, colors.begin(), [](COLORREF color) {
            constexpr uint32_t kOpaque = 0xFF000000;
            return kOpaque | RGB(GetBValue(color), GetGValue(color), GetRValue(color));
        });
    }

    // Nothing for the marks "no colour" and "automatic".
    std::optional<uint32_t> Resolve(int index) const {
        if (index < 0 || index >= ov::kPaletteSize)
            return std::nullopt;
        return colors[static_cast<size_t>(index)];
    }

    std::array<uint32_t, ov::kPaletteSize> colors;
};

}  // namespace host
