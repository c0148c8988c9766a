/*
 * Parses HTML text into a document, finds elements in it and prints a tree on one line, so that a
 * test can state the expected structure as a string.
 */
#include "support/documents.h"

#include <stdexcept>

#include "base/io/memory_blocks.h"
#include "base/names/name_tables.h"
#include "import/dom/reader/dom_builder.h"
#include "import/dom/text_node.h"

namespace {

std::string Describe(const RFNode& node) {
    const RFNodeID id = node.Id();
    if (id == RFNodeID::Text)
        return '\'' + WideToUtf8(NodeCast<RFTextNode>(&node)->GetText()) + '\'';
    if (id == RFNodeID::Comment)
        return "#";
    if (id == RFNodeID::StyleRule)
        return "rule";
    if (id == RFNodeID::None)
        return "?";
    return WideToUtf8(IsHtmlElement(id) ? GetElementName(id) : GetNamespacedElementName(id));
}

}  // namespace

RefPtr<RFDocument> ReadDocument(std::string_view page) {
    const LibraryCall call;
    KHtmlDomBuilder builder;
    // A failed parse throws here, so the caller never gets a document from it.
    ThrowIfFailed(SaxParseSession().ParseStream(ParserKind::Html, *CreateStreamFromBuffer(page), builder));
    return builder.GetDocument();
}

HtmlNode& ElementIn(RFNode& root, RFNodeID id, size_t n) {
    for (RFNode* node = root.FirstChild(); node; node = node->NextInTree(&root)) {
        // The count goes down only on a match, as the second condition is not evaluated otherwise.
        // With n = 1 the first match lowers it to 0 and the second is returned. The walk starts
        // below the root, which is never a match itself.
        if (node->Id() == id && n-- == 0)
            return *NodeCast<HtmlNode>(node);
    }
    throw std::out_of_range("no such element");
}

std::string Outline(const RFNode& parent) {
    std::string outline;
    for (const RFNode& child : parent.Children()) {
        outline += (outline.empty() ? "" : " ") + Describe(child);
        // An element without children gets no parentheses: a paragraph holding "a" and an empty b
        // prints as p('a' b).
        if (child.HasChildren())
            outline += '(' + Outline(child) + ')';
    }
    return outline;
}
