#pragma once

#include <optional>

#include "import/context/write_context.h"
#include "import/drawing/shapes/stream/attributes.h"
#include "import/model/records/drawing_records.h"
#include "ov/drawing_schema.h"

namespace vml {

using Id = DrawingSchemaId;

// The size of the space in which an outline, or the members of a group, are given.
struct CoordSize {
    int32_t width = 21600;
    int32_t height = 21600;
};

// One element of the page on its way to becoming the attribute set of a shape.
struct VmlShape {
    VmlShape(const VmlShapeEntry& shapeEntry, KSsWriteContext& writeContext, CoordSize outerSize);

    // The element that describes the outline: the shape's type, or else the shape itself.
    const HtmlNode& Outline() const { return type ? *type : element; }

    // Makes the set a nested item of the shape's, unless it is empty.
    void Attach(uint32_t id, const KAttributes& set) {
        if (!set.IsEmpty())
            shapeAttributes.SetUInt(id, &set);
    }

    const VmlShapeEntry& entry;
    const HtmlNode& element;
    const HtmlNode* type;  // The v:shapetype that it names, or null.
    KSsWriteContext& context;
    CoordSize coordSize;

    PropGroupList propertySets;
    KAttributes& shapeAttributes = propertySets.NewAttributeSet();

    // The anchor finds these, and the geometry needs them.
    ov::ShapeKind kind = ov::ShapeKind::Rectangle;
    std::vector<ov::ShapePoint> polylinePoints;
};

// Nothing when there is no element or it lacks the attribute.
inline std::optional<WStringView> AttributeOf(const HtmlNode* element, Attr id) {
    const HtmlAttr* attribute = element ? element->GetAttribute(id) : nullptr;
    return attribute ? std::optional(attribute->value.View()) : std::nullopt;
}

// The first child of that kind; null when there is no element or no such child.
inline const HtmlNode* ChildOf(const HtmlNode* element, RFNodeID id) {
    return element ? NodeCast<HtmlNode>(element->FindChild(id)) : nullptr;
}

// Sets the item to what `parse` makes of the attribute, when the element has it.
template <class Parse>
void ImportAttribute(KAttributes& set, uint32_t id, const HtmlNode& element, Attr attribute, Parse parse) {
    if (const std::optional<WStringView> text = AttributeOf(&element, attribute))
        set.SetInt(id, parse(*text));
}

}  // namespace vml
