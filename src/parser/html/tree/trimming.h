#pragma once

// What is tidied when an element ends.

#include "parser/html/lexer.h"

namespace html {

// Takes one space off each end of the element's content. An inline element's spaces still part words, so they move
// outside it. The spacing in a font, and at the end of a span, is left alone.
void TrimEdgeSpaces(HtmlLexer& lexer, Node& element);
void TrimLeadingSpace(HtmlLexer& lexer, Node& element);

// Takes the collapsible white space off both ends of a cell's text, at whatever depth that text lies.
void TrimCell(HtmlLexer& lexer, Node& cell);

// Deletes an element that is empty and means nothing when empty. False when the element is still there.
bool DropIfEmpty(HtmlLexer& lexer, Node& element);

// Unlinks the node and deletes it with its subtree.
void DeleteElement(HtmlLexer& lexer, Node& node);

}  // namespace html
