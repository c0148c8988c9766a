#pragma once

// From a computed style to a cell format. A property that is not set leaves its field as it is.

#include "css/attribute.h"
#include "import/model/palette_context.h"

inline constexpr std::pair<cssengine::BorderSide, ov::BorderSide> kCellBorderSides[] = {
    {cssengine::BorderSide::Top, ov::BorderSide::Top},
    {cssengine::BorderSide::Bottom, ov::BorderSide::Bottom},
    {cssengine::BorderSide::Left, ov::BorderSide::Left},
    {cssengine::BorderSide::Right, ov::BorderSide::Right},
    {cssengine::BorderSide::DiagonalUp, ov::BorderSide::DiagonalUp},
    {cssengine::BorderSide::DiagonalDown, ov::BorderSide::DiagonalDown},
};

// The height of a font in twips; 240 for a size that is unset or relative.
uint16_t FontSizeToTwips(cssengine::FontSize size);

// Bold, bolder, and 700 upwards.
bool IsBoldWeight(cssengine::FontWeight weight);

// The line that a border of this width and style gives; none when it has no width or an unknown style.
std::optional<ov::LineStyle> BorderLineStyle(const cssengine::Border& border);

// The colours for which a format of the style asks the palette.
std::vector<COLORREF> PaletteColorsOf(const cssengine::Attribute& style);

void FontFromComputedStyle(SsFontValues& font, const cssengine::Attribute& style, const PaletteContext& palette);
void AlignmentFromComputedStyle(SsXfValues& format, const cssengine::Attribute& style, const SsFontTbl& fonts);
void BordersFromComputedStyle(SsXfValues& format, const cssengine::Attribute& style, const PaletteContext& palette);

// A condition cannot change a cell's alignment or protection.
enum class FormatUse { Cell, Condition };

// The whole format. Its font is added to the book's font table.
SsXfValues XfFromComputedStyle(const cssengine::Attribute& style, SsBook& book, FormatUse use = FormatUse::Cell);
