/*
 * Recognises pages written by Word and strips Word's private markup from the tree. CleanWord2000
 * works one level at a time: it first deletes the conditional sections among a node's children,
 * then strips each child's attributes, recurses into it, and last decides whether the child itself
 * is deleted or gives way to its children.
 */
#include "parser/html/passes/editing.h"
#include "parser/html/passes/passes.h"
#include "parser/html/tree/trimming.h"

namespace html {
namespace {

bool IsWordsGeneratorMeta(const Node& node) {
    return node.IsStartOf(TagId::Meta) && EqualsNoCase(node.ValueOf("name"), "generator") &&
           FindNoCase(node.ValueOf("content"), "Microsoft") != std::string_view::npos;
}

bool IsSection(const HtmlLexer& lexer, const Node& node, std::string_view start) {
    return node.type == Node::Type::Section && lexer.TextOf(node).starts_with(start);
}

// The filler of an empty paragraph, or the bullet that stands in for a list's own. The picture of an "if !vml" section,
// by contrast, is all that shows of a drawing.
bool StartsFiller(const HtmlLexer& lexer, const Node& node) {
    return IsSection(lexer, node, "if !supportEmptyParas") || IsSection(lexer, node, "if !supportLists");
}

void DeleteSections(HtmlLexer& lexer, Node& parent) {
    Node* fillerStart = nullptr;
    for (Node* next = parent.firstChild; next;) {
        Node& node = *std::exchange(next, next->next);
        if (StartsFiller(lexer, node)) {
            fillerStart = &node;
        } else if (fillerStart && IsSection(lexer, node, "endif")) {
            // Deletes from the opening section up to and including the "endif", since next is
            // already the node after it. Of "if !supportLists", a bullet, "endif" and a text, only
            // the text is left.
            while (fillerStart != next)
                DeleteElement(lexer, *std::exchange(fillerStart, fillerStart->next));
            fillerStart = nullptr;
        } else if (node.type == Node::Type::Section) {
            // Only the section node goes here; the nodes between it and its "endif" are kept.
            DeleteElement(lexer, node);
        }
    }
}

void DeleteWordsAttributes(HtmlLexer& lexer, Node& element) {
    TakeAttribute(lexer, element, "style");
    TakeAttribute(lexer, element, "lang");
    if (element.ValueOf("class").starts_with("Mso"))
        TakeAttribute(lexer, element, "class");
    if (element.Has(model::kTable | model::kRow)) {
        TakeAttribute(lexer, element, "width");
        TakeAttribute(lexer, element, "height");
    }
}

}  // namespace

bool IsWord2000Page(const Node& root) {
    const Node* const html = root.FindChild(TagId::Html);
    if (!html)
        return false;
    const Node* const head = html->FindChild(TagId::Head);
    const Node* meta = head ? head->firstChild : nullptr;
    while (meta && !IsWordsGeneratorMeta(*meta))
        meta = meta->next;
    // The namespace alone is enough, even when there is no head.
    return meta || html->AttributeNamed("xmlns:o");
}

void CleanWord2000(HtmlLexer& lexer, Node& root) {
    DeleteSections(lexer, root);
    for (Node* next = root.firstChild; next;) {
        Node& node = *std::exchange(next, next->next);
        // This has to come before the test for attributes below: a span with just a style and an
        // "Mso" class is bare afterwards, and so gives way to its children.
        DeleteWordsAttributes(lexer, node);
        // Children are cleaned before they are hoisted, because next was taken beforehand and the
        // loop does not visit hoisted nodes.
        CleanWord2000(lexer, node);
        if (node.Is(TagId::Style))
            DeleteElement(lexer, node);
        else if ((node.Is(TagId::Span) || node.name == "o:p") && !node.attributes)
            HoistChildren(lexer, node);
    }
}

}  // namespace html
