/*
 * Reads the attributes that shapes and groups share into a plain struct, and writes part of it to
 * the host shape. Read needs no shape, and fills gaps with zeros, an empty name or no connector
 * style. ApplyTo needs the created shape, and leaves the anchors and the kind to its callers.
 */
#include "import/drawing/shapes/acceptors/shape_info.h"

#include "base/values/numbers.h"
#include "import/drawing/shapes/shape_values.h"
#include "ov/drawing_schema.h"

using Id = DrawingSchemaId;
using ov::shape::ConnectorType;

// Width and height become right and bottom: left 100 and width 50 make right 150. The sums
// saturate, so left 2147483000 with width 1000 ends at 2147483647 instead of wrapping.
RECT ReadAnchorRect(IIOPropBag& set) {
    const auto number = [&set](uint32_t id) { return FindInt(set, id).value_or(0); };
    const int32_t left = number(Id::Left);
    const int32_t top = number(Id::Top);
    return {left, top, SaturatingAdd(left, number(Id::Width)), SaturatingAdd(top, number(Id::Height))};
}

ShapeInfo ShapeInfo::Read(IIOPropBag& attributes) {
    const auto number = [&attributes](uint32_t id) { return FindInt(attributes, id).value_or(0); };
    // Some producers write these as 16-bit booleans, leaving the upper half undefined.
    const auto flag = [&number](uint32_t id) { return static_cast<int16_t>(number(id)); };
    const auto rect = [&attributes](uint32_t id) {
        const KComPtr<IIOPropBag> set = FindSet(attributes, id);
        return set ? ReadAnchorRect(*set) : RECT();
    };
    // With the upper half dropped, a flag of 0x12340000 reads as 0 and 0x1234FFFF as -1.
    // shownAsIcon keeps that number, while the other flags become booleans.
    return {
        .anchor = rect(Id::Anchor),
        .kind = ov::ShapeKind{number(Id::Kind)},
        .rotation = number(Id::Rotation),
        .flipHorizontal = flag(Id::FlipHorizontal) != 0,
        .flipVertical = flag(Id::FlipVertical) != 0,
        .shownAsIcon = flag(Id::ShownAsIcon),
        .isConnector = flag(Id::IsConnector) != 0,
        .isChild = flag(Id::IsChild) != 0,
        .connectorStyle =
            ConnectorType{FindInt(attributes, Id::ConnectorStyle).value_or(ToUnderlying(ConnectorType::None))},
        .childAnchor = rect(Id::ChildAnchor),
        .name = TextOf(FindValue(attributes, Id::Name)).value_or(WString()),
    };
}

void ShapeInfo::ApplyTo(IKShape& shape) const {
    SetShapeInt(shape, ShapePropertyId::Rotation, rotation);
    SetShapeInt(shape, ShapePropertyId::ShownAsIcon, shownAsIcon);
    if (!name.empty())
        SetShapeText(shape, ShapePropertyId::Name, name);
    // None leaves the host's style alone, while a value outside Straight to Curved is written as
    // None.
    if (connectorStyle != ConnectorType::None) {
        const bool isKnown = connectorStyle >= ConnectorType::Straight && connectorStyle <= ConnectorType::Curved;
        SetShapeInt(shape, ShapePropertyId::ConnectorStyle,
                    ToUnderlying(isKnown ? connectorStyle : ConnectorType::None));
    }
    // A shape without this interface gets no flips and no connector or child mark, and no error is
    // reported.
    if (const auto layout = Query<IKShapeLayout>(&shape)) {
        layout->SetFlipHorizontal(flipHorizontal);
        layout->SetFlipVertical(flipVertical);
        layout->SetIsConnector(isConnector);
        layout->SetIsChild(isChild);
    }
}
