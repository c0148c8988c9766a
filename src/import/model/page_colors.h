#pragma once

#include "import/dom/node.h"
#include "import/model/records/ss_color.h"

// Marks the palette entries that a page uses before any of its colours is placed: those that hold a colour of one of
// its styles and those that it names by position. The colours that the page brings take only the others.
// The same walk also tells whether the page holds a picture or an element that `isDrawing` accepts.
bool MarkPageColors(const RFNode& page, SsColorTbl& colors, bool (*isDrawing)(RFNodeID));
