#pragma once

#include "import/dom/html_node.h"

namespace writer {

// Appends html with the Office namespaces, a head that declares UTF-8, and an empty body.
void BuildPageSkeleton(RFNode& document);

// Null when there is no document or it has no skeleton.
HtmlNode* FindHead(const RFNode* document);
HtmlNode* FindBody(const RFNode* document);

}  // namespace writer
