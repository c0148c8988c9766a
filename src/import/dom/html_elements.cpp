/*
 * Makes the element object for an id, and turns a cell's span attributes into numbers as they are
 * added.
 */
#include "import/dom/html_elements.h"

#include "base/values/numbers.h"

void HtmlTD::OnAttributeAdded(Attr id, WStringView value) {
    if (id == Attr::RowSpan)
        rowSpan = CountOfText(value);
    else if (id == Attr::ColSpan)
        colSpan = CountOfText(value);
}

RefPtr<HtmlNode> CreateHtmlElement(RFNodeID id) {
    switch (id) {
    case Html::Html:
        return MakeRef<HtmlDocument>();
    case Html::Body:
        return MakeRef<HtmlBody>();
    case Html::Table:
        return MakeRef<HtmlTable>();
    case Html::Td:
        return MakeRef<HtmlTD>();
    case Html::Th:
        return MakeRef<HtmlTH>();
    // Such an element needs no extra state, so the base class with the id is enough.
    default:
        return MakeRef<HtmlNode>(id);
    }
}
