#include "import/layout/anchor_cell.h"

#include <algorithm>
#include <vector>

#include "css/attribute.h"
#include "import/dom/text_node.h"
#include "import/layout/node_classes.h"

namespace layout {
namespace {

using cssengine::MsoIgnore;

bool IsWhiteSpace(const RFNode& node) {
    const auto* text = node.Id() == RFNodeID::Text ? NodeCast<RFTextNode>(&node) : nullptr;
    return text && std::ranges::all_of(text->GetText().View(), IsSpace);
}

// What the page writes between the tags of a drawing cell, and what the cell shows nothing of.
bool IsFiller(const RFNode& node) {
    return IsWhiteSpace(node) || node.Id() == RFNodeID::Comment;
}

bool IsDrawingPart(const RFNode& node) {
    return IsForeign(node.Id()) || IsDrawingFallback(node);
}

bool IsAnchorSpan(const RFNode& node) {
    const auto* span = node.Id() == Html::Span ? NodeCast<HtmlNode>(&node) : nullptr;
    return span && span->GetStyle() && Has(span->GetStyle()->GetMsoIgnore(), MsoIgnore::VgLayout2);
}

// The one cell of a table that holds nothing else, or null.
HtmlTD* SoleCellOf(const RFNode& table) {
    RFNode* found = nullptr;
    for (RFNode* node = table.FirstChild(); node;) {
        const RFNodeID id = node->Id();
        if (id == Html::Td || id == Html::Th) {
            if (found)
                return nullptr;
            found = node;
            node = node->NextAfterSubtree(&table);
        } else if (IsFiller(*node) || id == RFNodeID::StyleRule || id == Html::Col || id == Html::ColGroup ||
                   (IsTablePart(id) && id != Html::Table)) {
            node = id == RFNodeID::StyleRule ? node->NextAfterSubtree(&table) : node->NextInTree(&table);
        } else {
            return nullptr;
        }
    }
    return NodeCast<HtmlTD>(found);
}

// The table directly in the span, when the span holds nothing else.
const RFNode* SoleTableOf(const RFNode& span) {
    const RFNode* table = nullptr;
    for (const RFNode& child : span.Children()) {
        if (IsFiller(child) || child.Id() == RFNodeID::StyleRule)
            continue;
        if (child.Id() != Html::Table || table)
            return nullptr;
        table = &child;
    }
    return table;
}

}  // namespace

HtmlTD* FindAnchorCell(const HtmlTD& cell) {
    const RFNode* span = nullptr;
    for (const RFNode& child : cell.Children()) {
        if (IsFiller(child) || IsDrawingPart(child) || child.Id() == RFNodeID::StyleRule)
            continue;
        if (!IsAnchorSpan(child) || span)
            return nullptr;
        span = &child;
    }
    const RFNode* table = span ? SoleTableOf(*span) : nullptr;
    return table ? SoleCellOf(*table) : nullptr;
}

void TakeAnchorCell(HtmlTD& cell) {
    HtmlTD* anchor = FindAnchorCell(cell);
    if (!anchor)
        return;

    // The drawing stays where the page put it; the rest only placed it on the page.
    std::vector<RFNode*> placing;
    for (RFNode& child : cell.Children()) {
        if (!IsDrawingPart(child))
            placing.push_back(&child);
    }
    while (!cell.Attributes().empty())
        cell.RemoveAttribute(cell.Attributes().front().id);
    for (const HtmlAttr& attribute : anchor->Attributes())
        cell.SetAttribute(attribute.id, attribute.value, /*append=*/true);
    cell.rowSpan = anchor->rowSpan;
    cell.colSpan = anchor->colSpan;
    cell.SetStyle(anchor->GetStyle());
    for (RFNode& child : anchor->Children())
        cell.AppendChild(&child);
    for (RFNode* child : placing)
        cell.RemoveChild(child);
}

}  // namespace layout
