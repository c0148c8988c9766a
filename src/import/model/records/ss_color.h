#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "import/model/palette_fitter.h"
#include "import/model/records/format_indexes.h"
#include "import/model/records/rf_array_node.h"
#include "win32/types.h"

// One colour of the palette.
struct SsColor : SsRecord<Record::Color> {
    COLORREF color = 0;
    int32_t index = -1;
};

// The book's palette. Cell formats and fonts name their colours by position in it.
class SsColorTbl : public RFArrayNode<SsColor> {
public:
    // Fills the empty table with the standard 64 colours.
    void SetDefaultPalette();

    // Fills the empty table. A colour may also be written 0xFFRRGGBB; no colours mean the standard ones. Only the
    // standard palette takes the new colours of a page.
    void SetPalette(std::span<const COLORREF> colors);

    // Changes one colour; a position outside the table is ignored. A page that changes its palette keeps it.
    void SetColor(int64_t index, COLORREF color);

    // An entry that the page names by its position, or that holds a colour of the page, which no new colour may take.
    void MarkUsed(int64_t index) { fitter_.MarkUsed(static_cast<size_t>(std::max<int64_t>(index, 0))); }
    void MarkColorUsed(COLORREF color);

    // The position of this colour, of a free entry that takes it, or else of the one that looks most like it. Never
    // one of the fixed eight.
    SsColorIndex IndexOf(COLORREF color);

private:
    std::vector<COLORREF> colors_;  // those of the records, in order, for the searches
    PaletteFitter fitter_;
};
