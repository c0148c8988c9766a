#include "import/stream/sheet/cell_spans.h"

#include "win32/number_text.h"

namespace stream {
namespace {

int SpanOf(const AttrValue& attribute) {
    return std::max(Saturate<int>(ReadIntegerPrefix(attribute.value).value), 1);
}

}  // namespace

std::optional<CellSpans> ReadStatedSpans(const CellAttributes& cell, const cssengine::Attribute& style) {
    using cssengine::MsoIgnore;

    CellSpans spans;
    if (cell.colSpan)
        spans.columns = SpanOf(*cell.colSpan);
    if (cell.rowSpan)
        spans.rows = SpanOf(*cell.rowSpan);
    if (spans.IsSingle())
        return spans;

    const MsoIgnore ignored = style.GetMsoIgnore();
    if (cell.hasIgnore || Has(ignored, MsoIgnore::RowSpan | MsoIgnore::ColSpanRowSpan))
        return std::nullopt;
    // A cell that spans rows and columns at once is left to the document road, which lays out the rows below it
    // against the block that it covers.
    if (spans.rows > 1 && spans.columns > 1)
        return std::nullopt;
    spans.merges = spans.rows > 1 || !Has(ignored, MsoIgnore::ColSpan);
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
