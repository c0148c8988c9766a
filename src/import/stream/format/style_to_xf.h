#pragma once

// From a computed style straight to the host's format record. What the style does not set stays as it is.

#include "import/stream/format/element_style.h"
#include "ov/cell_format.h"

void ConvertFontToXf(const cssengine::Attribute& style, XfFont& font, XfMask& mask);

// Font, fill, number format, borders and protection.
void ConvertStyleToXf(const stream::ElementStyle& element, XfRecord& record);

namespace stream {

void MakeBold(XfRecord& record);

// Whose borders the element shows: a cell without any takes those of its row, row group or table.
const cssengine::Attribute& BorderSourceOf(const ElementStyle& element);

}  // namespace stream
