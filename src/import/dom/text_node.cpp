/*
 * Reads a node's text from its text child, and refuses to set attributes on a text node.
 */
#include "import/dom/text_node.h"

#include "base/check.h"

void RFTextNode::SetAttributeByName(WStringView /*name*/, WsString /*value*/) {
    ThrowNotImplemented();
}

const WsString* GetNodeText(const RFNode* node) {
    const RFTextNode* text = node ? NodeCast<RFTextNode>(node->FindChild(RFNodeID::Text)) : nullptr;
    return text ? &text->GetText() : nullptr;
}
