/*
 * Places shapes and groups in the hierarchy by searching the open elements outwards for a group.
 * CreateShape uses the answer to tell the adaptor whether the shape is nested. JoinGroup repeats
 * the search at the element's end, so the stack must then stand as it did before.
 */
#include "import/drawing/shapes/acceptors/member_acceptor.h"

#include "import/drawing/shapes/shape_values.h"

// A group that could not be made is passed over, so that its members are not lost with it.
IKShape* KMemberAcceptor::FindParentGroup() const {
    // The top entry is the asking element itself, so the search starts one below it and needs a
    // stack that is not empty.
    const auto& stack = Context().stack;
    for (auto open = stack.rbegin() + 1; open != stack.rend() && open->elementId != DrawingSchemaId::RootShapes;
         ++open) {
        if (IKShape* group = open->acceptor->GroupShape())
            return group;
    }
    return nullptr;
}

HRESULT KMemberAcceptor::CreateShape(IIOPropBag& attributes, const ShapeInfo& info) {
    const bool nested = FindParentGroup() != nullptr;
    const HRESULT result = Context().adaptor->ImportShape(&attributes, shape_.Put(), nested);
    // A member's own anchor becomes its ChildAnchor; `info.childAnchor` plays no part here.
    if (SUCCEEDED(result) && nested)
        SetShapeRect(*shape_, ShapePropertyId::ChildAnchor, info.anchor);
    return result;
}

void KMemberAcceptor::JoinGroup(IKShape& shape) const {
    IKShape* parent = FindParentGroup();
    const auto group = Query<IKGroupShape>(parent);
    if (!group)
        return;
    if (const auto layout = Query<IKShapeLayout>(parent))
        layout->SetUpdating(true);
    if (const auto layout = Query<IKShapeLayout>(&shape))
        layout->SetAdding(true);
    group->AddChild(&shape);
    shape.AttachToGroup(Query<IKShapeObject>(parent).Get());
}
