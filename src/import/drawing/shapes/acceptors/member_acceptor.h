#pragma once

#include "import/drawing/shapes/acceptors/base_acceptor.h"
#include "import/drawing/shapes/acceptors/shape_info.h"

// What shapes and groups have in common: either lies on the sheet or is a member of the group around it.
class KMemberAcceptor : public KBaseAccImpl {
protected:
    // Makes `shape_` through the adaptor, and gives a member its place in its group.
    HRESULT CreateShape(IIOPropBag& attributes, const ShapeInfo& info);

    // Adds the shape to the group around this element, if there is one.
    void JoinGroup(IKShape& shape) const;

    KComPtr<IKShape> shape_;

private:
    IKShape* FindParentGroup() const;
};
