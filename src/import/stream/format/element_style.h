#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/names/node_id.h"
#include "css/attribute.h"
#include "import/dom/html_node.h"
#include "import/layout/measures.h"

namespace stream {

struct CellFormat;

// The style of an element, shared by all that have the same tag, the same styling attributes and such ancestors.
struct ElementStyle : RefCounted {
    RFNodeID id = RFNodeID::None;
    // Null for the page's root.
    RefPtr<ElementStyle> parent;
    size_t depth = 0;
    RefPtr<cssengine::Attribute> computed;
    // For an element that may give a cell its format: the element as the document would hold it, with the
    // attributes that style it. An inline element is a child of the node of its parent.
    RefPtr<HtmlNode> node;
    // Filled in by CellFormats when it is first asked for.
    CellFormat* format = nullptr;

    // What a cell of this style asks of its row and column, in a row of that height and with that height of its own.
    struct CellSizes {
        layout::RowHeight row;
        int32_t height = kNoGridSize;
        std::optional<layout::Size> width;
        std::string ownHeight;
    };
    // For a cell that states no height of its own, and for one that does.
    std::optional<CellSizes> sizes;
    std::optional<CellSizes> sizesWithHeight;

    // What a row of this style says of itself, for the attributes it was last seen with.
    struct RowSettings {
        std::string attributes;
        layout::RowHeight height;
        BodyRowInfo info;
        bool isHeightFixed = false;
        bool hasAttributes = false;
        CellFormat* format = nullptr;
    };
    std::optional<RowSettings> row;

    // The style that the cache last gave a child in a place among its siblings, with the name and the attributes that
    // it was given for, for as long as the cache holds it, which is while its generation lasts. A table's rows and a
    // row's cells mostly repeat those before them, and so find their style without a key.
    struct RecentChild {
        struct Attribute {
            Attr id = Attr::None;
            // Only for an attribute without an id.
            std::string name;
            std::string value;
        };
        ElementStyle* style = nullptr;
        uint32_t generation = 0;
        std::string name;
        std::vector<Attribute> attributes;
    };
    static constexpr size_t kRecentChildren = 16;
    std::unique_ptr<std::array<RecentChild, kRecentChildren>> recentChildren;

    bool IsCell() const { return id == Html::Td || id == Html::Th; }
};

}  // namespace stream
