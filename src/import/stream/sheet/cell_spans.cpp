#include "import/stream/sheet/cell_spans.h"

#include "base/values/numbers.h"
#include "import/cells/cell_spans.h"

namespace stream {
namespace {

int SpanOf(const AttrValue& attribute) {
    return CountOfText(attribute.value);
}

}  // namespace

std::optional<CellSpans> ReadStatedSpans(const CellAttributes& cell, const cssengine::Attribute& style) {
    CellSpans spans;
    if (cell.colSpan)
        spans.columns = SpanOf(*cell.colSpan);
    if (cell.rowSpan)
        spans.rows = SpanOf(*cell.rowSpan);
    if (spans.IsSingle())
        return spans;

    // An mso-ignore attribute, or one that keeps the rows of a span free, asks for a layout of the whole table.
    if (cell.hasIgnore)
        return std::nullopt;
    const cells::IgnoredSpans ignored = cells::IgnoredSpansOf(style.GetMsoIgnore(), u"");
    if (ignored.rows)
        return std::nullopt;
    // So does a cell that spans rows and columns at once, as the rows below it are laid out against the block that it
    // covers.
    if (spans.rows > 1 && spans.columns > 1)
        return std::nullopt;
    spans.merges = spans.rows > 1 || !ignored.columns;
    return spans;
}

bool HasSpans(const Node& element) {
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
        if ((attribute->id == Attr::ColSpan || attribute->id == Attr::RowSpan) && SpanOf(*attribute) > 1)
            return true;
    }
    return false;
}

bool SpansRowsAndColumns(const Node& element) {
    bool columns = false;
    bool rows = false;
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
        if (attribute->id == Attr::ColSpan)
            columns = SpanOf(*attribute) > 1;
        else if (attribute->id == Attr::RowSpan)
            rows = SpanOf(*attribute) > 1;
    }
    return columns && rows;
}

}  // namespace stream
