/*
 * Sorts a cell's attributes by id into the fields that the writer reads, as pointers into the
 * node's own list, so they hold only as long as that list does.
 */
#include "import/stream/sheet/cell_attributes.h"

namespace stream {

CellAttributes::CellAttributes(const Node& cell) {
    // An empty list leaves the defaults; of two attributes with the same id, the later one stays
    // in the field.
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
        // These are collected together, as a number may stand beside its formula.
        case Attr::XNum:
        case Attr::XFmla:
        case Attr::XArrayRange:
        case Attr::XBool:
        case Attr::XErr:
        case Attr::XStr:
            values.Note(*attribute);
            break;
        default:
            break;
        }
    }
}

}  // namespace stream
