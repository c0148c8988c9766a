#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/text_map.h"
#include "import/dom/html_node.h"

// A picture of the page, with the cell that it stood in. Sizes and offsets are in pixels.
struct SsImg {
    int32_t width = 0;
    bool hasWidth = false;
    int32_t height = 0;
    bool hasHeight = false;
    int32_t left = 0;
    int32_t top = 0;
    int32_t row = 0;
    int32_t column = 0;
    WString source;
};

// A connector and the connection sites of the two shapes that it joins. Shapes are named by id.
struct ShapeRule {
    WString connector;
    WString startShape;
    WString endShape;
    int32_t startSite = 0;
    int32_t endSite = 0;
};

class VmlShapeList;

// A drawing element of the page, with the cell that it stood in.
struct VmlShapeEntry {
    int32_t row = 0;
    int32_t column = 0;
    RefPtr<HtmlNode> element;                // a copy, which outlives the page
    RefPtr<HtmlNode> shapeTypeElement;       // the v:shapetype that the element names, or null
    std::unique_ptr<VmlShapeList> children;  // only for a v:group that has some
    bool inGroup = false;
    bool noStyle = false;  // the element has no computed style
};

// The drawing elements of a sheet or of a group, in page order.
class VmlShapeList {
public:
    // The list of a sheet, or with `group` the list of that group's members.
    explicit VmlShapeList(const VmlShapeEntry* group = nullptr) : group_(group) {}

    // Appends an empty entry. An id that is taken stays with the entry that had it first.
    VmlShapeEntry& Add(WStringView id);
    const VmlShapeEntry* Find(WStringView id) const;

    const std::vector<std::unique_ptr<VmlShapeEntry>>& Entries() const { return entries_; }
    const VmlShapeEntry* Group() const { return group_; }
    bool IsTopLevel() const { return group_ == nullptr; }

private:
    const VmlShapeEntry* group_;
    std::vector<std::unique_ptr<VmlShapeEntry>> entries_;
    TextMap<const VmlShapeEntry*> byId_;
};

// The v:shapetype elements of a sheet, by id.
class ShapeTypeIndex {
public:
    // An id that is taken stays with the element that had it first.
    void Add(WStringView id, RefPtr<HtmlNode> shapeType);
    RefPtr<HtmlNode> Find(WStringView id) const;

private:
    TextMap<RefPtr<HtmlNode>> byId_;
};
