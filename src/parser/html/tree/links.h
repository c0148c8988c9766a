#pragma once

// The operations on the shape of the tree. A node that is inserted must not be in a tree.

#include "parser/html/node_pool.h"

namespace html {

// Inserts the node under `parent`, after `previous` or else as the first child.
inline void Link(AncestorSets& sets, Node& parent, Node* previous, Node& node) {
    node.parent = &parent;
    node.previous = previous;
    node.next = previous ? previous->next : parent.firstChild;
    (previous ? previous->next : parent.firstChild) = &node;
    (node.next ? node.next->previous : parent.lastChild) = &node;

    node.depth = parent.depth + 1;
    if (node.IsTag())
        node.SetAncestors(sets.OfChild(parent));
}

inline void AppendChild(NodePool& pool, Node& parent, Node& node) {
    Link(pool.Ancestors(), parent, parent.lastChild, node);
}

inline void InsertBefore(NodePool& pool, Node& sibling, Node& node) {
    Link(pool.Ancestors(), *sibling.parent, sibling.previous, node);
}

inline void InsertAfter(NodePool& pool, Node& sibling, Node& node) {
    Link(pool.Ancestors(), *sibling.parent, &sibling, node);
}

inline void Unlink(Node& node) {
    (node.previous ? node.previous->next : node.parent->firstChild) = node.next;
    (node.next ? node.next->previous : node.parent->lastChild) = node.previous;
    node.parent = node.previous = node.next = nullptr;
}

// The wrapper takes the element's place, with the element as its only child.
inline void WrapWith(NodePool& pool, Node& element, Node& wrapper) {
    InsertBefore(pool, element, wrapper);
    Unlink(element);
    AppendChild(pool, wrapper, element);
}

// True when every node under this one agrees with its parent and its siblings about where it stands.
bool TreeLinksConsistent(const Node& node);

}  // namespace html
