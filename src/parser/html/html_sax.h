#pragma once

#include "parser/html/node.h"

class HtmlLexer;

// Receives each node as the parser places it, in document order. So that memory does not grow with a table, the
// parser frees what it has finished: a node and its text last only until the element around them ends, and inside a
// table cell until the row ends. Addresses are used again; Node::depth tells where a new node stands.
//
// Never sent: the inferred head and title, document types, processing instructions, server-side blocks, and what
// HtmlLexer::HasUnsentContent reports. Spaces are trimmed and empty elements dropped after they were sent, unannounced.
class IKHtmlSax {
public:
    // Also for elements that are inferred or opened again.
    virtual void StartElement(const Node& element) = 0;
    // Null between the start and the end of an element written "<x/>".
    virtual void Text(const Node* text) = 0;
    // With the end tag, or with the element itself for "<x/>". An element that ends in any other way than by its own
    // end tag gets no such call, and script, style and pre never do.
    virtual void EndElement(const Node& endTag) = 0;
    virtual void Comment(const Node& comment) = 0;
    virtual void Section(const Node& section) = 0;
    virtual void CData(const Node& section) = 0;
    // Once, before any node.
    virtual void SetLexer(HtmlLexer& lexer) = 0;

    // The parser calls none of these; its caller brackets the parse with the first two.
    virtual void StartDocument() {}
    virtual void EndDocument() {}
    virtual void Reserved9(void*) {}
    virtual void Reserved10(void*) {}
    virtual void Reserved11(void*) {}
    virtual void Reserved12(void*) {}

    // For every td and th, however it ends, and before its EndElement if it has one. The nodes under the cell are now
    // those that a parse without a receiver would have, trimmed alike, except that the tables in it have no rows.
    virtual void CellFinished(const Node& /*cell*/) {}

protected:
    ~IKHtmlSax() = default;
};
