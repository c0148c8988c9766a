/*
 * Walks the tree recursively and fails at the first parent, previous or last-child link that
 * disagrees with the forward chain.
 */
#include "parser/html/tree/links.h"

namespace html {

bool TreeLinksConsistent(const Node& node) {
    const Node* previous = nullptr;
    for (const Node* child = node.firstChild; child; child = child->next) {
        if (child->parent != &node || child->previous != previous || !TreeLinksConsistent(*child))
            return false;
        previous = child;
    }
    return node.lastChild == previous;
}

}  // namespace html
