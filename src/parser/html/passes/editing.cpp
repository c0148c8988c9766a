/*
 * Edits on a linked tree that move nodes and attribute records by relinking them, with the lexer's
 * pool owning both.
 */
#include "parser/html/passes/editing.h"

#include "parser/html/tree/links.h"
#include "parser/html/tree/trimming.h"

namespace html {

Node* OnlyChild(const Node& node) {
    return node.firstChild == node.lastChild ? node.firstChild : nullptr;
}

Node* HoistChildren(HtmlLexer& lexer, Node& node) {
    // Settled before the moves empty the node; for a childless last node it is null.
    Node* const following = node.firstChild ? node.firstChild : node.next;
    while (Node* child = node.firstChild) {
        Unlink(*child);
        InsertBefore(lexer.Nodes(), node, *child);
    }
    DeleteElement(lexer, node);
    return following;
}

void SetAttribute(HtmlLexer& lexer, Node& element, std::string_view name, std::string_view value) {
    if (AttrValue* record = element.AttributeNamed(name))
        lexer.Nodes().SetValue(*record, value);
    else
        lexer.AppendAttribute(element, name, value);
}

std::string TakeAttribute(HtmlLexer& lexer, Node& element, std::string_view name) {
    // Points at the link rather than the record, so the first record unlinks like any other.
    AttrValue** link = &element.attributes;
    while (*link && (*link)->name != name)
        link = &(*link)->next;
    if (!*link)
        return {};
    // Copied first, as deleting the record frees the memory behind its value.
    std::string value((*link)->value);
    lexer.Nodes().Delete(*std::exchange(*link, (*link)->next));
    return value;
}

}  // namespace html
