/*
 * Lets either the style or the attribute's word mark columns and rows as ignored; the area is
 * ignored only when the style by itself names both directions.
 */
#include "import/cells/cell_spans.h"

namespace cells {

IgnoredSpans IgnoredSpansOf(cssengine::MsoIgnore styled, WStringView attributeWord) {
    using cssengine::MsoIgnore;
    const bool columns = Has(styled, MsoIgnore::ColSpan | MsoIgnore::ColSpanRowSpan);
    const bool rows = Has(styled, MsoIgnore::RowSpan | MsoIgnore::ColSpanRowSpan);
    const bool both = attributeWord == u"colspan-rowspan";
    return {.columns = columns || both || attributeWord == u"colspan",
            .rows = rows || both || attributeWord == u"rowlspan",
            .area = columns && rows};
}

}  // namespace cells
