// The readers of lists, and of the form fields that hold options or text.

#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

// True for an element that shows that the select before it has lost its end tag.
bool FollowsSelect(const Node& token) {
    // Blocks that are empty, mixed or of the head do not count, so they alone do not end a select.
    const bool isBlock = token.Has(model::kBlock) && !token.Has(model::kEmpty | model::kMixed | model::kHead);
    return token.IsElement() &&
           (isBlock || token.Is(TagId::Input) || token.Is(TagId::Select) || token.Is(TagId::TextArea));
}

}  // namespace

void TreeBuilder::ReadList(Node& list, LexerMode mode) {
    // Copies still queued would arrive directly in the list and each get an inferred item. Their
    // stack entries stay, so they can be reopened later.
    inlines_.CancelReopen();
    Node* endTag = ReadChildren(list, mode == LexerMode::Pre ? mode : LexerMode::Block,
                                [&](Node& token) { return ReadListToken(list, token); });
    if (endTag)
        Close(list, *endTag);
    // Retagged only after the content is read, since until then Closes compares end tags with the
    // tag that the page used.
    if (list.Has(model::kObsolete))
        lexer_.RetagNode(list, TagId::Ul);
}

TreeBuilder::Step TreeBuilder::ReadListToken(Node& list, Node& token) {
    if (HasNoTag(token) || token.IsEndOf(TagId::Form))
        return Drop(token);
    if (EndsAncestor(token, list))
        return PushBack(token);
    if (token.IsEndTag()) {
        // A "</b>" between two items still pops the inline stack, so that the next item is not
        // bold.
        inlines_.CloseInline(token);
        return Drop(token);
    }
    if (token.Is(TagId::Li))
        return PlaceAndRead(list, token);
    // While noBlocks_ is set, as in a list inferred for a stray item, a block ends the list
    // instead of getting an item.
    if (noBlocks_ && token.Has(model::kBlock))
        return PushBack(token);
    Node& item = lexer_.ImpliedElement(TagId::Li);
    lexer_.AppendAttribute(item, "style", "list-style: none");
    return ReadInferred(list, item, token);
}

void TreeBuilder::ReadDefList(Node& first) {
    inlines_.CancelReopen();
    // A pointer, because a center replaces the list: later tokens and the end tag then belong to
    // the second half.
    Node* list = &first;
    while (Node* token = NextTokenIn(*list, LexerMode::Block)) {
        if (Closes(*token, *list))
            return Close(*list, *token);
        if (!PlaceOtherNode(*list, *token) && ReadDefListToken(list, *token) == Step::End)
            return;
    }
}

// A center parts the list in two, after which `list` is the second half.
TreeBuilder::Step TreeBuilder::ReadDefListToken(Node*& list, Node& token) {
    if (token.IsText())
        return ReadInferred(*list, TagId::Dt, token);
    if (!token.TagEntry() || token.IsEndOf(TagId::Form))
        return Drop(token);
    if (token.IsEndTag())
        return EndsAncestor(token, *list) ? PushBack(token) : Drop(token);
    if (token.Is(TagId::Center)) {
        // "<dl><dt>a<center>b</center><dd>c" becomes a dl, a center and a dl. The center must be
        // linked before an empty first half is deleted, because its place is found through that
        // list.
        InsertAfter(lexer_.Nodes(), *list, token);
        if (!list->firstChild)
            DeleteElement(lexer_, *list);
        list = &lexer_.ImpliedElement(TagId::Dl);
        InsertAfter(lexer_.Nodes(), token, *list);
        lexer_.DispatchNode(token);
        // The center stands outside the list, so blocks are allowed in it even if the list was
        // inferred.
        const Scoped blocks(noBlocks_, false);
        ReadContent(token, LexerMode::Block);
        return Step::Continue;
    }
    if (token.Has(model::kDefList))
        return PlaceAndRead(*list, token);
    if (!token.Has(model::kBlock | model::kInline) || (noBlocks_ && !token.Has(model::kInline)))
        return PushBack(token);
    // Loose elements go in a dd, while loose text got a dt above.
    return ReadInferred(*list, TagId::Dd, token);
}

// Also the reader of optgroup.
void TreeBuilder::ReadSelect(Node& element) {
    inlines_.CancelReopen();
    const bool isGroup = element.Is(TagId::OptGroup);
    Node* endTag = ReadChildren(element, LexerMode::Block, [&](Node& token) {
        // A group's end tag may be left out.
        if (token.IsEndOf(TagId::Select) && EndsAncestor(token, element))
            return PushBack(token);
        // Ends the select without closing it. In "<select><option>a<input>" the option pushes the
        // input back first, then the select does.
        if (FollowsSelect(token) || EndsEnclosingBlock(token, element))
            return PushBack(token);
        const bool isAllowed =
            token.Is(TagId::Option) || token.Is(TagId::OptGroup) || (!isGroup && token.Is(TagId::Script));
        // Loose text is no element, so it is dropped here too.
        return token.IsElement() && isAllowed ? PlaceAndRead(element, token) : Drop(token);
    });
    if (endTag) {
        Close(element, *endTag);
        // Must come last, as it may delete the element.
        ReleaseDispatchedNode(element);
    }
}

void TreeBuilder::ReadTextOnly(Node& field) {
    inlines_.CancelReopen();
    const bool isTextArea = field.Is(TagId::TextArea);
    Node* endTag = ReadChildren(field, isTextArea ? LexerMode::Pre : LexerMode::Mixed, [&](Node& token) {
        if (!token.IsText())
            return token.Is(TagId::TextArea) ? Drop(token) : PushBack(token);
        // Skips one leading space of an option's first text. For a lone space, start then equals
        // End() and the token is dropped.
        if (!isTextArea && !field.firstChild && lexer_.TextOf(token).starts_with(' '))
            ++token.start;
        return token.start < token.End() ? PlaceAndRead(field, token) : Drop(token);
    });
    TrimEdgeSpaces(lexer_, field);
    if (endTag) {
        Close(field, *endTag);
        ReleaseDispatchedNode(field);
    }
}

}  // namespace html
