/*
 * Tidies white space and empty elements in the tree. Texts are ranges of the lexer's buffer, so
 * trimming moves a start or an end and copies nothing. A space taken off the front of inline
 * content goes into the tree ahead of it, while one taken off the back is noted as a flag in the
 * lexer. A text trimmed to nothing is unlinked and deleted, so a walk must fetch the neighbour
 * first. Cells take a recursive path of their own, which looks into nested elements and keeps no
 * space outside.
 */
#include "parser/html/tree/trimming.h"

#include "parser/html/tree/links.h"

namespace html {
namespace {

// Puts the space that was at that place of the buffer in front of the element, if there is anything to part it from.
void KeepSpaceOutside(HtmlLexer& lexer, Node& element, uint32_t space) {
    // Climbs while the element comes first in a parent that flows with text, so that the space
    // lands outside all of them. For a b that is first in an i, which follows the text "a", the
    // space goes between that text and the i.
    Node* outermost = &element;
    while (!outermost->previous && outermost->parent->FlowsWithText())
        outermost = outermost->parent;
    Node* const previous = outermost->previous;
    if (!previous || (previous->IsText() && lexer.TextOf(*previous).ends_with(' ')))
        return;
    // A text that stops exactly where the space lies can grow over it: one that covers 3 to 7
    // takes in the space at 7 by ending at 8. Otherwise a new text of one character covers the
    // space.
    if (previous->IsText() && previous->End() == space)
        previous->SetEnd(previous->End() + 1);
    else
        InsertBefore(lexer.Nodes(), *outermost, lexer.Nodes().MakeNode(Node::Type::Text, space, space + 1));
}

void TrimTrailingSpace(HtmlLexer& lexer, Node& element) {
    Node* const text = element.lastChild;
    if (!text || !text->IsText() || !lexer.TextOf(*text).ends_with(' '))
        return;
    if (element.FlowsWithText())
        lexer.SetInsertSpace(true);
    text->SetEnd(text->End() - 1);
    if (text->End() == text->start)
        DeleteElement(lexer, *text);
}

enum class Edge { Leading, Trailing };

// False when nothing is left of the text.
bool TrimTextEdge(HtmlLexer& lexer, Node& text, Edge edge) {
    while (edge == Edge::Leading && lexer.TextOf(text).starts_with(' '))
        ++text.start;
    while (edge == Edge::Trailing && lexer.TextOf(text).ends_with(' '))
        text.SetEnd(text.End() - 1);
    if (text.start < text.End())
        return true;
    DeleteElement(lexer, text);
    return false;
}

// True for an element whose white space, or whose mere presence, shows.
bool StopsTrimming(const Node& element) {
    return element.Has(model::kEmpty | model::kField | model::kObject) || element.Is(TagId::Table) ||
           element.Has(model::kRow) || element.TagEntry()->reader == ContentReader::Pre || element.isSpaceRun;
}

// True once the edge of what shows has been reached.
bool TrimContentEdge(HtmlLexer& lexer, Node& element, Edge edge) {
    Node* following = edge == Edge::Leading ? element.firstChild : element.lastChild;
    // `following` is read first, as TrimTextEdge may delete the node. A text with nothing left, a
    // comment or a raw text element lets the walk go on. In a cell that holds a b with one space
    // and then " x", the leading pass removes both spaces and leaves the b empty.
    while (Node* node = following) {
        following = edge == Edge::Leading ? node->next : node->previous;
        bool reached = node->type == Node::Type::CData;
        if (node->IsText())
            reached = TrimTextEdge(lexer, *node, edge);
        else if (node->IsElement() && node->TagEntry()->reader != ContentReader::RawText)
            reached = StopsTrimming(*node) || TrimContentEdge(lexer, *node, edge);
        if (reached)
            return true;
    }
    return false;
}

bool IsPrunable(const Node& element, const Settings& settings) {
    using enum TagId;
    if (element.firstChild || !element.TagEntry() || element.Has(model::kRow))
        return false;
    for (const TagId kept : {CatchAll, B, Applet, Object, Iframe}) {
        if (element.Is(kept))
            return false;
    }
    if (element.Is(P))
        return settings.dropEmptyParas;
    if (!element.attributes)
        return true;
    // A class alone does not keep an empty span, but an id or a name does, since a link can point
    // at it. An a with any attribute stays; one without has been answered above.
    return !element.Is(A) && !element.Has(model::kUserDefined) && !element.AttributeNamed("id") &&
           !element.AttributeNamed("name");
}

}  // namespace

void TrimLeadingSpace(HtmlLexer& lexer, Node& element) {
    Node* const text = element.firstChild;
    if (!text || !text->IsText() || !lexer.TextOf(*text).starts_with(' ') || element.isSpaceRun)
        return;
    if (element.FlowsWithText())
        KeepSpaceOutside(lexer, element, text->start);
    if (++text->start == text->End())
        DeleteElement(lexer, *text);
}

void TrimEdgeSpaces(HtmlLexer& lexer, Node& element) {
    if (element.Is(TagId::Font))
        return;
    // The front goes first. If the content is a single space, that call deletes the text and the
    // back finds nothing, so the space is not moved out twice.
    if (!element.Is(TagId::Pre))
        TrimLeadingSpace(lexer, element);
    if (!element.Is(TagId::Span))
        TrimTrailingSpace(lexer, element);
}

void TrimCell(HtmlLexer& lexer, Node& cell) {
    // Most cells hold one text, whose two edges are all there is to trim.
    if (Node* const text = cell.firstChild; text && text == cell.lastChild && text->IsText()) {
        const std::string_view value = lexer.TextOf(*text);
        // An empty text does not leave here, because TrimTextEdge has to delete it.
        if (!value.empty() && !value.starts_with(' ') && !value.ends_with(' '))
            return;
        // The second call needs the text to have survived the first.
        if (TrimTextEdge(lexer, *text, Edge::Leading))
            TrimTextEdge(lexer, *text, Edge::Trailing);
        return;
    }
    TrimContentEdge(lexer, cell, Edge::Leading);
    TrimContentEdge(lexer, cell, Edge::Trailing);
}

bool DropIfEmpty(HtmlLexer& lexer, Node& element) {
    if (IsPrunable(element, lexer.Options())) {
        DeleteElement(lexer, element);
        return true;
    }
    // An empty p that the settings keep becomes a br without attributes. The answer is still
    // false, as the node lives on under another tag; after true the caller must not touch it.
    if (element.Is(TagId::P) && !element.firstChild) {
        lexer.Nodes().DeleteAttributes(element);
        lexer.RetagNode(element, TagId::Br);
    }
    return false;
}

void DeleteElement(HtmlLexer& lexer, Node& node) {
    // Unlinking comes first, so that no parent or sibling points at the node once it is deleted.
    Unlink(node);
    lexer.Nodes().Delete(node);
}

}  // namespace html
