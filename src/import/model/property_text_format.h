#pragma once

// From properties as the page spells them, mostly presentational attributes, to a cell format.

#include "import/dom/style_properties.h"
#include "import/model/palette_context.h"

// The height in twips of a font size that starts with whole points.
uint16_t CssFontSizeToTwips(WStringView text);

// General for an unknown word.
ov::HAlign HAlignFromText(WStringView text);

// The line for a width such as "1.0pt" and a style such as "dashed".
ov::LineStyle BorderStyleFromText(WStringView width, WStringView style);

SsFontValues FontFromStyleProperties(const StyleProperties& properties, const PaletteContext& palette);
void BordersFromStyleProperties(SsXfValues& format, const StyleProperties& properties, const PaletteContext& palette);

// The whole format. Its font, when it has one, is added to the book's font table.
SsXfValues XfFromStyleProperties(const StyleProperties& properties, SsBook& book);
