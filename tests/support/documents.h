#pragma once

// HTML documents for tests.

#include <string>
#include <string_view>

#include "import/dom/document.h"
#include "import/dom/html_elements.h"

// The document that the reader builds from the page, before any pass.
RefPtr<RFDocument> ReadDocument(std::string_view page);

// The n-th element with the id under `root`, in document order. Throws std::out_of_range when there is none.
HtmlNode& ElementIn(RFNode& root, RFNodeID id, size_t n = 0);

// The children of a node on one line: p('a' b('c')). A comment is #, a style rule is "rule", an unknown element is ?.
std::string Outline(const RFNode& parent);
