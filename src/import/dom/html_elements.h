#pragma once

// The elements on which later passes keep state.

#include <memory>

#include "import/dom/body_grid.h"
#include "import/dom/html_node.h"
#include "import/dom/style_collection.h"

class HtmlDocument final : public HtmlNode {
public:
    HtmlDocument() : HtmlNode(Html::Html) {}

    // Null until the style pass has run.
    const StyleCollection* GetStyleCollection() const { return styles_.get(); }
    StyleCollection& CreateStyleCollection() { return *(styles_ = std::make_unique<StyleCollection>()); }

private:
    std::unique_ptr<StyleCollection> styles_;
};

// The style rules of the page that holds the node, or null.
inline const StyleCollection* StylesOfPage(const RFNode* node) {
    while (node && node->Id() != Html::Html)
        node = node->Parent();
    const HtmlDocument* page = NodeCast<HtmlDocument>(node);
    return page ? page->GetStyleCollection() : nullptr;
}

class HtmlBody final : public HtmlNode {
public:
    HtmlBody() : HtmlNode(Html::Body) {}

    // Empty until the layout has run.
    const BodyGrid& Grid() const { return grid_; }
    BodyGrid& Grid() { return grid_; }
    void SetGrid(BodyGrid grid) { grid_ = std::move(grid); }

private:
    BodyGrid grid_;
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
