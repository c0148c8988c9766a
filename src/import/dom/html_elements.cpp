#include "import/dom/html_elements.h"

#include "win32/number_text.h"

void HtmlTD::OnAttributeAdded(Attr id, WStringView value) {
    if (id == Attr::RowSpan)
        rowSpan = std::max(_wtoi(value), 1);
    else if (id == Attr::ColSpan)
        colSpan = std::max(_wtoi(value), 1);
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
    default:
        return MakeRef<HtmlNode>(id);
    }
}
