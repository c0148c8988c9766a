#pragma once

// Where the layout puts the content of a body on a worksheet.

#include <vector>

#include "import/dom/node.h"
#include "import/dom/segmented_list.h"

// The height or width of a row or column that states none.
inline constexpr int32_t kNoGridSize = -1;

// A rectangle of the grid and the node that fills it.
struct BodyCell {
    // Belongs to the document. Null for a placeholder: a hole in a table row, which looks like the cell before it.
    RFNode* node = nullptr;
    uint32_t row = 0;
    uint32_t column = 0;
    uint32_t rowSpan = 1;
    uint32_t columnSpan = 1;
    // The columns of the box that a cell draws when its text runs over the empty cells to its right, as a colspan
    // that the page asks to ignore makes it: no vertical edge stands inside that box. 1 for any other cell.
    uint32_t boxColumns = 1;
};

struct BodyRowInfo {
    int32_t height = kNoGridSize;  // Twips.
    bool hidden = false;
    bool heightSetByUser = false;
    bool outlineParent = false;
    int32_t outlineLevel = 0;
    // "." and the class of the row, or empty.
    WsString className;
};

// The columns from `first` to `last`, both included.
struct BodyColumnInfo {
    int32_t width = kNoGridSize;  // Twips.
    int32_t first = 0;
    int32_t last = 0;
    bool hidden = false;
    bool widthSetByUser = false;
    bool outlineParent = false;
    int32_t outlineLevel = 0;
    // "." and the class of the column, or empty.
    WsString className;
};

using BodyCells = SegmentedList<BodyCell>;

struct BodyGrid {
    uint32_t columnCount = 0;
    // By row, then by column. They never overlap, and no node fills two of them. The import takes them from the
    // front as it goes.
    BodyCells cells;
    // One for each row.
    std::vector<BodyRowInfo> rows;
    // From left to right.
    std::vector<BodyColumnInfo> columns;
    // The body's last table carries x:str, so cells without a value attribute are text.
    bool isTextTable = false;
};
