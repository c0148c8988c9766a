/*
 * Sends each new row to the flow or table being filled and finds tables nested inside a node. What
 * is placed while a table is current joins its strays.
 */
#include "import/layout/gta_context.h"

void GtaContext::AddRowWithCell(RFNode& source, std::unique_ptr<layout::GtaGrid> nested) {
    layout::FlowGrid& flow = current_.table ? current_.table->Strays() : *current_.flow;
    flow.AddRowWithCell(source, std::move(nested));
    NotePlaced();
}

void GtaContext::NoteStray() {
    // Asking for the flow creates it, and FinishStrays gathers loose content only if it exists.
    if (current_.table)
        current_.table->Strays();
}

bool GtaContext::HoldsTable(const RFNode& node) {
    // A remembered answer is used up by the first question about its node.
    if (!tableHolders_.empty() && tableHolders_.erase(&node))
        return true;
    for (const RFNode* inner = node.FirstChild(); inner;) {
        if (inner->Id() == Html::Table) {
            layout::AddAncestors(tableHolders_, *inner, node);
            return true;
        }
        const bool isLeftOut = layout::IsForeign(inner->Id()) || layout::IsRemoved(*inner);
        inner = isLeftOut ? inner->NextAfterSubtree(&node) : inner->NextInTree(&node);
    }
    return false;
}
