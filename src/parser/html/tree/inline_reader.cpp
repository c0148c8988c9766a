// The reader of elements that hold only text and inline elements: those themselves, p, headings, dt and caption.

#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

// In "<b>x<b>y" the second tag is a slip for "</b>". Not so for the elements that it makes sense to nest.
bool IsMistypedEndTag(const Node& token, const Node& element) {
    using enum TagId;
    if (token.type != Node::Type::StartTag || token.TagEntry() != element.TagEntry() || token.implicit ||
        element.implicit)
        return false;
    const bool nests = token.Is(A) || token.Is(Font) || token.Is(Big) || token.Is(Small) || token.Is(Q);
    return token.Has(model::kInline) && !nests && element.firstChild && !token.attributes;
}

bool SplitsHeading(const Node& token) {
    return token.Is(TagId::Center) || token.Is(TagId::Div);
}

}  // namespace

void TreeBuilder::ReadInline(Node& first, LexerMode mode) {
    // ins and del are blocks too, but cut nothing off.
    if (first.Has(model::kBlock | model::kDefList) && !first.Has(model::kMixed))
        inlines_.ReopenInlines();
    else if (!first.Is(TagId::Span) && !first.Has(model::kMixed))
        inlines_.OpenInline(first);
    if (mode != LexerMode::Pre)
        mode = LexerMode::Mixed;

    Node* element = &first;
    Node* token = NextTokenIn(first, mode);
    while (token && !Closes(*token, *element))
        token = ReadInlineToken(element, *token, mode) == Step::Continue ? NextTokenIn(*element, mode) : nullptr;
    if (!element)
        return;

    TrimEdgeSpaces(lexer_, *element);
    if (token) {
        if (mode != LexerMode::Pre)
            TrimEdgeSpaces(lexer_, *element);
        inlines_.CloseInline(*element);
        Close(*element, *token);
    }
    if (!DropIfEmpty(lexer_, *element) && token)
        ReleaseDispatchedNode(*element);
}

TreeBuilder::Step TreeBuilder::ReadInlineToken(Node*& element, Node& token, LexerMode mode) {
    if (token.IsText())
        return PlaceAndRead(*element, token);
    if (PlaceOtherNode(*element, token))
        return Step::Continue;
    if (!token.TagEntry() || token.Is(TagId::Param) || token.IsStartOf(TagId::Html))
        return Drop(token);
    if (IsMistypedEndTag(token, *element) && inlines_.InlineIsOpen(token)) {
        token.type = Node::Type::EndTag;
        PushBack(token);
        return Step::Continue;
    }
    if (token.IsEndOf(TagId::P) && !IsOrIsWithin(*element, TagId::P))
        return PlaceInline(*element, BreakForParagraphEnd(*element, token), mode);
    if (token.IsEndOf(TagId::Br))
        token.type = Node::Type::StartTag;
    if (token.IsStartOf(TagId::P) && (mode == LexerMode::Pre || IsOrIsWithin(*element, TagId::Dt)))
        MakeLineBreak(token);

    if (token.Has(model::kHeading) && element->Has(model::kHeading)) {
        if (token.TagEntry() != element->TagEntry())
            return PushBack(token);
        Drop(token);
        return Step::End;
    }
    if (token.Is(TagId::A) && !token.implicit && IsOrIsWithin(*element, TagId::A))
        return ReadAnchorInAnchor(*element, token);
    return token.IsEndTag() ? ReadInlineEndTag(*element, token) : ReadInlineElement(element, token, mode);
}

TreeBuilder::Step TreeBuilder::ReadInlineEndTag(Node& element, Node& endTag) {
    // Inline elements are often closed in the wrong order, so any such end tag closes the innermost; but a link is
    // only closed by its own.
    if (element.Has(model::kInline) && endTag.Has(model::kInline) && !endTag.Has(model::kObject) &&
        !endTag.Is(TagId::A)) {
        inlines_.CloseInline(element);
        Drop(endTag);
        return element.Is(TagId::A) ? Step::Continue : Step::End;
    }
    if (endTag.Is(TagId::Html))
        return PushBack(endTag);
    if (element.Has(model::kHeading) && SplitsHeading(endTag))
        return Drop(endTag);
    if (EndsAncestor(endTag, element)) {
        inlines_.CloseInline(element);
        return PushBack(endTag);
    }
    return endTag.Is(TagId::CatchAll) ? PlaceAndRead(element, endTag) : Drop(endTag);
}

// `element` becomes null when it is deleted.
TreeBuilder::Step TreeBuilder::ReadInlineElement(Node*& element, Node& child, LexerMode mode) {
    if (element->Has(model::kHeading) && SplitsHeading(child))
        return SplitHeading(element, child);
    if (child.Is(TagId::Hr) && (element->Has(model::kHeading) || element->Is(TagId::Dt)))
        return SplitAtRule(element, child);
    const bool isHeldBySpan =
        element->Is(TagId::Span) && (child.Has(model::kHeading) || (child.Is(TagId::Table) && element->isIgnoredSpan));
    if (isHeldBySpan || child.Has(model::kInline))
        return PlaceInline(*element, child, mode);
    if (child.Is(TagId::CatchAll))
        return PlaceAndRead(*element, child);

    const bool isItem = child.Has(model::kList | model::kDefList | model::kTable | model::kRow);
    if (child.type == Node::Type::StartEndTag && !isItem)
        return Drop(child);
    if (child.Has(model::kHead) && !child.Has(model::kBlock))
        return SendToHead(child);
    // A link around a heading moves inside it, by staying on the stack.
    if (element->Is(TagId::A) && !child.Has(model::kHeading))
        inlines_.CloseInline(*element);
    else if (element->Is(TagId::A) && !element->firstChild)
        DeleteElement(lexer_, *std::exchange(element, nullptr));
    return PushBack(child);
}

// Links do not nest. An a without attributes is a slip for "</a>".
TreeBuilder::Step TreeBuilder::ReadAnchorInAnchor(Node& element, Node& anchor) {
    if (anchor.IsElement() && !anchor.attributes) {
        anchor.type = Node::Type::EndTag;
        PushBack(anchor);
        return Step::Continue;
    }
    if (element.Is(TagId::A))
        inlines_.CloseInline(element);
    return PushBack(anchor);
}

TreeBuilder::Step TreeBuilder::PlaceInline(Node& element, Node& child, LexerMode mode) {
    if (child.Is(TagId::Br))
        TrimEdgeSpaces(lexer_, element);
    return PlaceAndRead(element, child, mode);
}

// A heading cannot hold a center or a div, so the block goes around the rest of the heading.
TreeBuilder::Step TreeBuilder::SplitHeading(Node*& heading, Node& block) {
    if (block.type == Node::Type::StartEndTag || heading->depth + 1 >= kDeepestTextElement)
        return Drop(block);
    if (!heading->firstChild) {
        WrapWith(lexer_.Nodes(), *heading, block);
        lexer_.DispatchNode(block);
        return Step::Continue;
    }
    TrimEdgeSpaces(lexer_, *heading);
    InsertAfter(lexer_.Nodes(), *heading, block);
    lexer_.DispatchNode(block);
    heading = &inlines_.CopyElement(*heading);
    Place(block, *heading);
    return Step::Continue;
}

// A rule parts a heading or a dt in two. In a definition list it needs a dd around it.
TreeBuilder::Step TreeBuilder::SplitAtRule(Node*& element, Node& rule) {
    Node& divider = element->Is(TagId::Dt) ? lexer_.ImpliedElement(TagId::Dd) : rule;
    const bool isEmpty = !element->firstChild;
    if (isEmpty)
        InsertBefore(lexer_.Nodes(), *element, divider);
    else
        InsertAfter(lexer_.Nodes(), *element, divider);
    lexer_.DispatchNode(divider);
    if (&divider != &rule)
        Place(divider, rule);
    if (!isEmpty) {
        TrimEdgeSpaces(lexer_, *element);
        element = &inlines_.CopyElement(*element);
        element->start = static_cast<uint32_t>(lexer_.TextSize());
        InsertAfter(lexer_.Nodes(), divider, *element);
        lexer_.DispatchNode(*element);
    }
    return Step::Continue;
}

}  // namespace html
