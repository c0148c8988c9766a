#pragma once

#include <iterator>
#include <type_traits>
#include <typeinfo>

#include "base/names/node_id.h"
#include "base/objects/ref_ptr.h"
#include "base/objects/small_blocks.h"
#include "base/text/ws_string.h"

class HtmlNode;

// A node of any of the filter's trees: HTML documents and spreadsheet models. A parent holds a reference on each
// child; the links to the parent and the siblings are not counted.
class RFNode : public RefCounted {
public:
    class ChildRange;

    RFNode(const RFNode&) = delete;
    RFNode& operator=(const RFNode&) = delete;

    static void* operator new(size_t size) { return small_blocks::Allocate(size); }
    // The size is that of the node's own class, as the destructor is virtual.
    static void operator delete(void* block, size_t size) { small_blocks::Free(block, size); }

    RFNodeID Id() const { return id_; }
    RFNode* Parent() const { return parent_; }
    RFNode* PreviousSibling() const { return parent_ && parent_->first_ != this ? previous_ : nullptr; }
    RFNode* NextSibling() const { return next_; }
    RFNode* FirstChild() const { return first_; }
    RFNode* LastChild() const { return first_ ? first_->previous_ : nullptr; }
    bool HasChildren() const { return first_ != nullptr; }

    // For a range-for. The loop may remove or move the child it stands on, but no other.
    ChildRange Children() const;

    // The n-th child with the id, counted from 0. For all of them in turn, use FindNextSibling.
    RFNode* FindChild(RFNodeID id, size_t n = 0) const;
    RFNode* FindNextSibling(RFNodeID id) const;

    // The next node in document order inside `root`, for walks that need no stack.
    RFNode* NextInTree(const RFNode* root) const { return first_ ? first_ : NextAfterSubtree(root); }
    RFNode* NextAfterSubtree(const RFNode* root) const;

    // Both take a reference on the child, and take it away from an earlier parent.
    virtual void AppendChild(RFNode* child);
    // `before` is a child of this node, or null for the end.
    void InsertBefore(RFNode* child, RFNode* before);

    // Drops this node's reference. Throws E_INVALIDARG for another node's child.
    virtual void RemoveChild(RFNode* child);

    // Makes a node and appends it.
    template <class T, class... Args>
    T& AppendNew(Args&&... args) {
        const RefPtr<T> child = MakeRef<T>(std::forward<Args>(args)...);
        AppendChild(child.Get());
        return *child;
    }

    // Only elements keep attributes.
    virtual void SetAttributeByName(WStringView /*name*/, WsString /*value*/) {}

    // Called before the node is taken from its parent, to be moved or dropped.
    virtual void BeforeLeavingParent() {}

    // The node as an element of a page, or null. Walks ask this of every node, which a dynamic_cast makes costly.
    virtual HtmlNode* AsHtmlNode() { return nullptr; }

protected:
    explicit RFNode(RFNodeID id) : id_(id) {}
    ~RFNode() override;

private:
    void Unlink(RFNode& child);

    RFNodeID id_;
    RFNode* parent_ = nullptr;
    // The first child's points to the last, so that a node needs no link of its own to its last child.
    RFNode* previous_ = nullptr;
    RFNode* next_ = nullptr;
    RFNode* first_ = nullptr;
};

class RFNode::ChildRange {
public:
    explicit ChildRange(RFNode* first) { StandOn(first); }

    ChildRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    RFNode& operator*() const { return *current_; }
    void operator++() { StandOn(next_); }
    bool operator==(std::default_sentinel_t) const { return !current_; }

private:
    void StandOn(RFNode* node) {
        current_ = node;
        next_ = node ? node->NextSibling() : nullptr;
    }

    RFNode* current_;
    RFNode* next_;
};

inline RFNode::ChildRange RFNode::Children() const {
    return ChildRange(first_);
}

// The node as a T; null when there is no node or it is of another class.
template <class T>
T* NodeCast(RFNode* node) {
    if (!node)
        return nullptr;
    if constexpr (std::is_same_v<T, HtmlNode>) {
        return node->AsHtmlNode();
    } else {
        // The exact class is by far the most usual case, and much cheaper to test; a final class has no other.
        if (&typeid(*node) == &typeid(T))
            return static_cast<T*>(node);
        if constexpr (std::is_final_v<T>)
            return nullptr;
        else
            return dynamic_cast<T*>(node);
    }
}

template <class T>
const T* NodeCast(const RFNode* node) {
    return NodeCast<T>(const_cast<RFNode*>(node));
}
