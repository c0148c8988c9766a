/*
 * Overwrites the palette from the front; colours past a full palette are ignored.
 */
#include "import/dom/document.h"

void RFDocument::SetPalette(std::span<const COLORREF> colors) {
    if (colors.size() < ov::kPaletteSize)
        paletteCount_ = colors.size();
    std::copy_n(colors.begin(), paletteCount_, palette_.begin());
}
