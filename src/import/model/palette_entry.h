#pragma once

#include <cstddef>
#include <optional>

#include "import/dom/node.h"
#include "win32/types.h"

// One colour that a page puts into its workbook's palette.
struct PaletteEntry {
    size_t position = 0;  // in the whole palette, the fixed eight colours included
    COLORREF color = 0;
};

// The entry that an o:Color element sets: its o:Index counts from the first colour after the fixed eight, its o:RGB
// is any colour text. Nothing when either is missing or not readable.
std::optional<PaletteEntry> ReadPaletteEntry(const RFNode& element);
