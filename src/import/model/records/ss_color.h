#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "import/model/color_matcher.h"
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

    // Fills the empty table. A colour may also be written 0xFFRRGGBB; no colours mean the standard ones.
    void SetPalette(std::span<const COLORREF> colors);

    // Changes one colour; a position outside the table is ignored.
    void SetColor(int64_t index, COLORREF color);

    // The position of this colour, or else of the one that looks most like it. Never one of the fixed eight.
    SsColorIndex IndexOf(COLORREF color);

private:
    std::optional<ColorMatcher> matcher_;  // made by the first search that needs it
};
