#pragma once

#include "parser/html/lexer.h"

namespace html {

// Normalises the attribute values of a start tag that has a Tag, adds those that go without saying, and narrows the
// versions that the page could be.
void VetTag(HtmlLexer& lexer, Node& element);

// Leaves one record of each name. Styles are joined; of other attributes the last in the page stays.
void MergeRepeatedAttributes(HtmlLexer& lexer, Node& element);

}  // namespace html
