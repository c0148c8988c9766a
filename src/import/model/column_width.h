#pragma once

// Column widths that a page counts in characters of its Normal style's font.

#include <cstdint>
#include <optional>

#include "css/attribute.h"
#include "import/dom/node.h"

// The Normal style (".style0") of the page that holds the node; null when the page has none.
const cssengine::Attribute* NormalStyleOfPage(const RFNode* node);

// The width of a digit of the style's font, in twips, as the host measures it; of the usual font without a style.
// Nothing when the host cannot measure.
std::optional<int32_t> DigitWidthOfStyle(const cssengine::Attribute* style);

// A width in 256ths of a character, the column's padding included (mso-width-alt), in twips. Like a spreadsheet, it
// counts whole pixels of the digit width.
int32_t CharacterUnitsToTwips(int64_t units, int32_t digitWidth);
