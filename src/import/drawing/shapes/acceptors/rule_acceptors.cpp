/*
 * Reads a connector rule into ids and sites, exchanges the ids for host handles and adds the rule
 * to the drawing layer. All of it happens in AddAttributes, so the adaptor must know the named
 * shapes by then. An id or handle of 0 means that there is none.
 */
#include "import/drawing/shapes/acceptors/rule_acceptors.h"

#include "base/values/variant_values.h"
#include "import/drawing/shapes/stream/prop_bag.h"

namespace {

using Id = DrawingSchemaId;

struct ConnectorRule {
    uint32_t startShapeId = 0;
    uint32_t endShapeId = 0;
    uint32_t connectorShapeId = 0;
    int32_t startSite = 0;
    int32_t endSite = 0;
};

// The site tells which end is meant: ShapeId 7 with StartSite 2 attaches the start to shape 7 at
// site 2. If both sites are present, the start wins.
void ReadConnection(IIOPropBag& connection, ConnectorRule& rule) {
    const uint32_t shapeId = FindInt(connection, Id::ShapeId).value_or(0);
    if (const std::optional<int32_t> start = FindInt(connection, Id::StartSite)) {
        rule.startSite = *start;
        rule.startShapeId = shapeId;
    } else if (const std::optional<int32_t> end = FindInt(connection, Id::EndSite)) {
        rule.endSite = *end;
        rule.endShapeId = shapeId;
    }
}

ConnectorRule ReadRule(IIOPropBag& attributes) {
    ConnectorRule rule;
    // Walking the entries lets two Connection sets, one for each end, fill the same rule. ShapeId
    // at this level is the connector, not an end.
    ForEachEntry(attributes, [&](uint32_t id, const VARIANT* value) {
        if (id == Id::ShapeId)
            rule.connectorShapeId = VariantToInt(value);
        else if (const KComPtr<IIOPropBag> connection = BagOf(value); connection && id == Id::Connection)
            ReadConnection(*connection, rule);
    });
    return rule;
}

}  // namespace

// 0 when there is no such shape.
uint32_t KRuleImporter::HandleOf(uint32_t shapeId) const {
    uint32_t handle = 0;
    if (const KComPtr<IKShapeObject> shape = shapeId != 0 ? Context().FindShape(shapeId) : nullptr)
        shape->GetHandle(&handle);
    return handle;
}

HRESULT KRuleImporter::AddAttributes(IIOPropBag* attributes) {
    KComPtr<IKDrawingLayer> layer;
    if (const HRESULT result = Context().adaptor->GetHostDrawing(layer.Put()); FAILED(result))
        return result;
    const ConnectorRule rule = ReadRule(*attributes);
    const ConnectorHandles handles{.startShapeHandle = HandleOf(rule.startShapeId),
                                   .endShapeHandle = HandleOf(rule.endShapeId),
                                   .connectorHandle = HandleOf(rule.connectorShapeId),
                                   .startSite = rule.startSite,
                                   .endSite = rule.endSite};
    // A rule whose connector is not found counts as a success and adds nothing. An end that is not
    // found is still sent, with handle 0.
    return handles.connectorHandle != 0 ? layer->AddConnectorRule(&handles) : S_OK;
}
