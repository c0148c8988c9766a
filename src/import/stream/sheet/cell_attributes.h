#pragma once

#include "import/stream/sheet/cell_values.h"

namespace stream {

// The attributes of a finished cell that the writer reads, found in one pass over its list; null where it has none.
struct CellAttributes {
    explicit CellAttributes(const Node& cell);

    const AttrValue* colSpan = nullptr;
    const AttrValue* rowSpan = nullptr;
    bool hasIgnore = false;
    const AttrValue* className = nullptr;
    const AttrValue* height = nullptr;
    // Those that put a filter on the cell's column.
    const AttrValue* filter = nullptr;
    const AttrValue* filterRange = nullptr;
    const AttrValue* filterValue = nullptr;
    ValueAttributes values;

    bool HasFilter() const { return filter || filterRange || filterValue; }
};

}  // namespace stream
