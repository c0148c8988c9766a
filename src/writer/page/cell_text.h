#pragma once

#include "import/dom/html_node.h"

namespace writer {

// Replaces the raw texts and the runs of a cell by escaped text and spans. What it has made, it never escapes again.
void ConvertCellText(HtmlNode& cell);

}  // namespace writer
