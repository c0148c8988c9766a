#pragma once

#include "import/cells/declared_value.h"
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
    // Those that put a filter on the cell's column (cells::NamesAutoFilter).
    const AttrValue* filter = nullptr;
    const AttrValue* filterRange = nullptr;
    const AttrValue* filterValue = nullptr;
    ValueAttributes values;

    bool HasFilter() const { return filter || filterRange || filterValue; }
};

// Read for every cell, and so in line.
inline CellAttributes::CellAttributes(const Node& cell) {
    for (const AttrValue* attribute = cell.attributes; attribute; attribute = attribute->next) {
        switch (attribute->id) {
        case Attr::ColSpan:
            colSpan = attribute;
            break;
        case Attr::RowSpan:
            rowSpan = attribute;
            break;
        case Attr::MsoIgnore:
            hasIgnore = true;
            break;
        case Attr::Class:
            className = attribute;
            break;
        case Attr::Height:
            height = attribute;
            break;
        case Attr::XAutoFilter:
            filter = attribute;
            break;
        case Attr::XAutoFilterRange:
            filterRange = attribute;
            break;
        case Attr::XAutoFilterValue:
            filterValue = attribute;
            break;
        default:
            if (cells::DeclaresValue(attribute->id))
                values.Note(*attribute);
            break;
        }
    }
}

}  // namespace stream
