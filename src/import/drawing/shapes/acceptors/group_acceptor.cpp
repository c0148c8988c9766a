/*
 * Turns a group element into a host shape, with diagram settings when the stream carries them.
 * AddAttributes creates the shape early, so that members read afterwards find it through
 * GroupShape. EndElement joins it to the group around it, adds the diagram's links and closes it
 * through the adaptor, in that order.
 */
#include "import/drawing/shapes/acceptors/group_acceptor.h"

#include "base/values/variant_values.h"
#include "import/drawing/shapes/shape_values.h"

using Id = DrawingSchemaId;

HRESULT KGroupShapeImpl::AddAttributes(IIOPropBag* attributes) {
    const ShapeInfo info = ShapeInfo::Read(*attributes);
    if (const HRESULT result = CreateShape(*attributes, info); FAILED(result))
        return result;
    if (const std::optional<int32_t> hidden = FindInt(*attributes, Id::Hidden))
        SetShapeInt(*shape_, ShapePropertyId::Hidden, *hidden);
    info.ApplyTo(*shape_);

    const auto node = Query<IKShapeNode>(shape_.Get());
    // The shape exists by now and stays in shape_, so an EndElement that follows still joins and
    // closes it.
    if (!node)
        return E_ACCESSDENIED;
    node->SetChildRect(&info.childAnchor);
    if (const KComPtr<IIOPropBag> diagram = FindSet(*attributes, Id::Diagram))
        ImportDiagram(*diagram, *node);
    return S_OK;
}

void KGroupShapeImpl::ImportDiagram(IIOPropBag& values, IKShapeNode& node) {
    // A diagram without a kind entry must not inherit the kind of the one before it. The value
    // outlives this group, and shapes imported later pass it on with their property sets.
    Context().groupKind = DrawingImportContext::kNoDiagram;
    ForEachEntry(values, [&](uint32_t id, const VARIANT* value) {
        switch (id) {
        case Id::DiagramKind:
            Context().groupKind = VariantToInt(value);
            node.SetDiagramKind(Context().groupKind);
            break;
        case Id::DiagramStyle:
            node.SetDiagramStyle(VariantToInt(value));
            break;
        case Id::DiagramScaleX:
            node.SetDiagramScaleX(VariantToInt(value));
            break;
        case Id::DiagramScaleY:
            node.SetDiagramScaleY(VariantToInt(value));
            break;
        case Id::DiagramAutoLayout:
            node.SetDiagramAutoLayout(VariantToInt(value) != 0);
            break;
        case Id::DiagramLink:
            if (const KComPtr<IIOPropBag> link = BagOf(value)) {
                const auto shapeId = [&](uint32_t end) -> uint32_t { return FindInt(*link, end).value_or(0); };
                links_.push_back(
                    {shapeId(Id::DiagramLinkFrom), shapeId(Id::DiagramLinkTo), shapeId(Id::DiagramLinkConnector)});
            }
            break;
        }
    });
}

void KGroupShapeImpl::AddDiagramLinks(IKShapeNode& node) const {
    if (links_.empty() || !Context().FindShape(links_.front().to))
        return;
    node.ResetDiagramLinks();
    if (FAILED(node.BeginDiagramLinks()))
        return;
    // Both ends must exist for a link to be added; the connector may be null.
    for (const DiagramLink& link : links_) {
        const KComPtr<IKShapeObject> from = Context().FindShape(link.from);
        const KComPtr<IKShapeObject> to = Context().FindShape(link.to);
        if (from && to)
            node.AddDiagramLink(from.Get(), to.Get(), Context().FindShape(link.connector).Get());
    }
}

HRESULT KGroupShapeImpl::EndElement(uint32_t) {
    // Emptying shape_ makes a second call do nothing, while the local reference keeps the shape
    // alive to the end.
    const KComPtr<IKShape> shape = std::exchange(shape_, nullptr);
    if (!shape)
        return S_OK;
    JoinGroup(*shape);
    if (const auto node = Query<IKShapeNode>(shape.Get()))
        AddDiagramLinks(*node);
    Context().adaptor->EndShape(shape.Get());
    return S_OK;
}

IKShape* KGroupShapeImpl::GroupShape() const {
    // The pointer is borrowed from shape_. Until the shape exists the result is null, and the
    // search for a parent goes on outwards.
    const auto node = Query<IKShapeNode>(shape_.Get());
    return node && node->IsGroup() ? shape_.Get() : nullptr;
}
