#pragma once

// The small changes to a finished tree that the passes share.

#include "parser/html/lexer.h"

namespace html {

// Null when the node has no child, or several.
Node* OnlyChild(const Node& node);

// The node's children take its place. Gives the node that now follows the one before it.
Node* HoistChildren(HtmlLexer& lexer, Node& node);

void SetAttribute(HtmlLexer& lexer, Node& element, std::string_view name, std::string_view value);

// Removes the attribute and gives its value, which is empty when there was none.
std::string TakeAttribute(HtmlLexer& lexer, Node& element, std::string_view name);

}  // namespace html
