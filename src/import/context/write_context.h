#pragma once

#include <array>
#include <cstdint>

#include "base/text/text.h"
#include "import/context/drawing_state.h"
#include "ov/book.h"
#include "win32/com_ptr.h"

// What the workbook writer shares with the drawing and chart import for the length of one write.
struct KSsWriteContext : DrawingState {
    explicit KSsWriteContext(KComPtr<IKBook> targetBook) : book(std::move(targetBook)) {}

    // The palette's entry as 0xFFRRGGBB; black for an index outside it.
    uint32_t PaletteColor(uint8_t index) const;

    // The first entry that is this 0xFFRRGGBB colour, else the nearest; ov::kAutomaticColor when none is near.
    uint8_t PaletteIndex(uint32_t color) const;

    const KComPtr<IKBook> book;
    int sheetIndex = 0;
    WString sourcePath;
    // The file of the sheet being written, when it has one of its own.
    WString sheetBasePath;
    std::array<uint32_t, ov::kPaletteSize> palette = {};
};
