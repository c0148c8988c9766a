#pragma once

// A cell that holds a drawing. Office writes such a cell as the drawing, the picture that stands in for it, and a
// span marked mso-ignore:vglayout2 around a table of one cell: that cell is the real one, with the value, format,
// formula and spans of the worksheet cell.

#include "import/dom/html_elements.h"

namespace layout {

// The cell inside the marked span when `cell` is written that way, else null. Apart from that span, the cell may
// hold only white space, comments and what belongs to the drawing.
HtmlTD* FindAnchorCell(const HtmlTD& cell);

// Makes the cell the one that its anchor cell describes: the anchor's attributes, style and content take the place
// of its own, and only the drawing stays. Nothing happens to a cell without an anchor cell.
void TakeAnchorCell(HtmlTD& cell);

}  // namespace layout
