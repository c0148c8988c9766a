#pragma once

#include <optional>

#include "css/attribute.h"
#include "import/stream/sheet/cell_attributes.h"
#include "parser/html/node.h"

namespace stream {

// How many columns and rows a cell takes up; at most one of the two is above 1.
struct CellSpans {
    int columns = 1;
    int rows = 1;
    // Office lets text that runs over into empty cells span their columns, and says that this is no merge.
    bool merges = true;

    bool IsSingle() const { return columns == 1 && rows == 1; }
};

// Nothing for spans that only the document road can lay out.
std::optional<CellSpans> ReadStatedSpans(const CellAttributes& cell, const cssengine::Attribute& style);
// Most cells state no span, which leaves nothing to read.
inline std::optional<CellSpans> ReadCellSpans(const CellAttributes& cell, const cssengine::Attribute& style) {
    if (!cell.colSpan && !cell.rowSpan)
        return CellSpans{};
    return ReadStatedSpans(cell, style);
}

// Whether the element has a colspan or rowspan above 1.
bool HasSpans(const Node& element);
// Whether it has both.
bool SpansRowsAndColumns(const Node& element);

}  // namespace stream
