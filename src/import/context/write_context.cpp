/*
 * Turns palette indexes into colours and colours back into indexes, for the palette of one write.
 */
#include "import/context/write_context.h"

#include <algorithm>

#include "base/values/color_code.h"
#include "import/context/nearest_color.h"

uint32_t KSsWriteContext::PaletteColor(uint8_t index) const {
    return index < palette.size() ? palette[index] : kOpaqueAlpha;
}

uint8_t KSsWriteContext::PaletteIndex(uint32_t color) const {
    // The alpha byte counts in this comparison, and of equal entries the lowest index wins.
    const auto exact = std::find(palette.begin(), palette.end(), color);
    return exact != palette.end() ? static_cast<uint8_t>(exact - palette.begin())
                                  : NearestHlsPaletteIndex(color, palette);
}
