#pragma once

#include "import/drawing/shapes/stream/prop_bag.h"
#include "ov/shape.h"
#include "ov/shape_codes.h"

// What a bag says of a shape or a group apart from its groups of properties.
struct ShapeInfo {
    static ShapeInfo Read(IIOPropBag& attributes);

    // All but the kind and the anchors.
    void ApplyTo(IKShape& shape) const;

    RECT anchor;
    ov::ShapeKind kind = ov::ShapeKind::Custom;
    int32_t rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    int32_t shownAsIcon = 0;
    bool isConnector = false;
    bool isChild = false;
    ov::shape::ConnectorType connectorStyle = ov::shape::ConnectorType::None;
    RECT childAnchor;
    WString name;
};

// The rectangle of a set that holds a left, a top, a width and a height; what is missing counts 0.
RECT ReadAnchorRect(IIOPropBag& set);
