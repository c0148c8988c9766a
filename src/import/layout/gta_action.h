#pragma once

#include "import/layout/gta_context.h"
#include "import/transform/transformer.h"

namespace layout {

// The base of the layout's actions.
class GtaAction : public ITsfmTemplAction {
public:
    explicit GtaAction(GtaContext& context) : context_(context) {}

protected:
    template <class T>
    static T& Expect(RFNode& source) {
        T* node = NodeCast<T>(&source);
        CheckOrThrow(node, E_UNEXPECTED);
        return *node;
    }

    // Lays the children out in another grid.
    void Fill(GtaContext::Current grid, ITsfmBuilder& builder) {
        const GtaContext::Scope scope(context_, grid);
        builder.TransformChildren(nullptr);
    }

    // For a node that takes no place itself. The grid around it gathers the text that its children leave.
    void LayOutAsPlainBlock(ITsfmBuilder& builder) {
        context_.NoteStray();
        builder.TransformChildren(nullptr);
    }

    // Gives the node a row, unless something inside it takes a place: a cell for the node would repeat that.
    void LayOutAsCell(RFNode& node, ITsfmBuilder& builder) {
        const size_t placedBefore = context_.PlacedCount();
        LayOutAsPlainBlock(builder);
        if (context_.IsInBody() && context_.PlacedCount() == placedBefore)
            context_.AddRowWithCell(node);
    }

    GtaContext& context_;
};

}  // namespace layout
