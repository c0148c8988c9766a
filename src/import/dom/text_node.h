#pragma once

#include "import/dom/node.h"

class RFTextNode : public RFNode {
public:
    explicit RFTextNode(WsString text) : RFTextNode(RFNodeID::Text, std::move(text)) {}

    const WsString& GetText() const { return text_; }
    void SetText(WsString text) { text_ = std::move(text); }

    // Throws E_NOTIMPL.
    void SetAttributeByName(WStringView name, WsString value) override;

protected:
    RFTextNode(RFNodeID id, WsString text) : RFNode(id), text_(std::move(text)) {}

private:
    WsString text_;
};

class RFCommentNode final : public RFTextNode {
public:
    explicit RFCommentNode(WsString text) : RFTextNode(RFNodeID::Comment, std::move(text)) {}
};

// The text of the node's first text child; null when there is no node or no such child.
const WsString* GetNodeText(const RFNode* node);

// The same, with an empty text in place of null.
inline WStringView NodeText(const RFNode* node) {
    const WsString* text = GetNodeText(node);
    return text ? text->View() : u"";
}
