/*
 * Reads a palette entry from the index and colour texts below an element, and gives one only when
 * both can be used.
 */
#include "import/model/palette_entry.h"

#include "import/dom/text_node.h"
#include "import/model/css_text.h"
#include "ov/palette.h"
#include "win32/number_text.h"

std::optional<PaletteEntry> ReadPaletteEntry(const RFNode& element) {
    const WsString* indexText = GetNodeText(element.FindChild(Office::Index));
    const std::optional<COLORREF> color = ParseCssColor(NodeText(element.FindChild(Office::Rgb)));
    if (!indexText || !color)
        return std::nullopt;
    const int32_t index = _wtoi(*indexText);
    if (index < 0)
        return std::nullopt;
    // The fixed eight colours come first, so an o:Index of 3 gives position 11.
    return PaletteEntry{ov::kFixedPaletteColors + static_cast<size_t>(index), *color};
}
