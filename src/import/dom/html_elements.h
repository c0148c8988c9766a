#pragma once

// The elements on which later passes keep state.

#include "import/dom/html_node.h"

class HtmlDocument final : public HtmlNode {
public:
    HtmlDocument() : HtmlNode(Html::Html) {}
};

class HtmlBody final : public HtmlNode {
public:
    HtmlBody() : HtmlNode(Html::Body) {}
};

class HtmlTable final : public HtmlNode {
public:
    HtmlTable() : HtmlNode(Html::Table) {}

    // Kept by the writers; the import leaves them alone.
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
};

class HtmlTD : public HtmlNode {
public:
    explicit HtmlTD(RFNodeID id = Html::Td) : HtmlNode(id) {}

    // At least 1, but not yet clipped to the sheet.
    int32_t rowSpan = 1;
    int32_t colSpan = 1;

protected:
    void OnAttributeAdded(Attr id, WStringView value) override;
};

class HtmlTH final : public HtmlTD {
public:
    HtmlTH() : HtmlTD(Html::Th) {}
};

// An element of the class that belongs to the id.
RefPtr<HtmlNode> CreateHtmlElement(RFNodeID id);
