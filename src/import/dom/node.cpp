#include "import/dom/node.h"

#include "base/check.h"

namespace {

RFNode* FindFrom(RFNode* node, RFNodeID id) {
    while (node && node->Id() != id)
        node = node->NextSibling();
    return node;
}

}  // namespace

RFNode::~RFNode() {
    while (RFNode* child = first_) {
        Unlink(*child);
        // A child that is about to die leaves its own children here, so that no depth of tree can exhaust the stack.
        // Their links to it are left as they are, as nothing reads them before each is unlinked in turn.
        if (!child->IsShared() && child->first_) {
            RFNode* head = std::exchange(child->first_, nullptr);
            RFNode* tail = head->previous_;
            if (first_) {
                head->previous_ = std::exchange(first_->previous_, tail);
                tail->next_ = first_;
            }
            first_ = head;
        }
        child->Release();
    }
}

RFNode* RFNode::FindChild(RFNodeID id, size_t n) const {
    RFNode* child = FindFrom(first_, id);
    for (; child && n > 0; --n)
        child = child->FindNextSibling(id);
    return child;
}

RFNode* RFNode::FindNextSibling(RFNodeID id) const {
    return FindFrom(next_, id);
}

RFNode* RFNode::NextAfterSubtree(const RFNode* root) const {
    for (const RFNode* node = this; node && node != root; node = node->parent_) {
        if (node->next_)
            return node->next_;
    }
    return nullptr;
}

void RFNode::AppendChild(RFNode* child) {
    InsertBefore(child, nullptr);
}

void RFNode::InsertBefore(RFNode* child, RFNode* before) {
    CheckOrThrow(child && child != this && child != before && (!before || before->parent_ == this), E_INVALIDARG);
    if (child->parent_) {
        child->BeforeLeavingParent();
        child->parent_->Unlink(*child);
    } else {
        child->AddRef();
    }

    child->parent_ = this;
    child->next_ = before;
    if (!first_) {
        child->previous_ = child;
        first_ = child;
    } else if (!before) {
        child->previous_ = std::exchange(first_->previous_, child);
        child->previous_->next_ = child;
    } else {
        child->previous_ = std::exchange(before->previous_, child);
        if (before == first_)
            first_ = child;
        else
            child->previous_->next_ = child;
    }
}

void RFNode::RemoveChild(RFNode* child) {
    CheckOrThrow(child && child->parent_ == this, E_INVALIDARG);
    child->BeforeLeavingParent();
    Unlink(*child);
    child->Release();
}

void RFNode::Unlink(RFNode& child) {
    if (&child == first_)
        first_ = child.next_;
    else
        child.previous_->next_ = child.next_;
    // The new last child, or the new first one, takes over the link that this one held.
    (child.next_ ? child.next_->previous_ : first_ ? first_->previous_ : child.previous_) = child.previous_;
    child.parent_ = child.previous_ = child.next_ = nullptr;
}
