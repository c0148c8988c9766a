#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

bool IsInCell(AncestorSets& sets, const Node& node) {
    return sets.IsWithin(node, TagId::Td) || sets.IsWithin(node, TagId::Th);
}

}  // namespace

void TreeBuilder::BuildTree() {
    Node& root = lexer_.MutableRoot();
    bool hasDocType = false;
    while (Node* token = NextToken(LexerMode::Block)) {
        if (PlaceOtherNode(root, *token))
            continue;
        const bool isDocType = token->type == Node::Type::DocType;
        if (isDocType && !std::exchange(hasDocType, true)) {
            Place(root, *token);
        } else if (isDocType || token->IsEndTag()) {
            Drop(*token);
        } else {
            const bool isHtml = token->type == Node::Type::StartTag && token->Is(TagId::Html);
            if (!isHtml)
                PushBack(*token);
            html_ = isHtml ? token : &lexer_.ImpliedElement(TagId::Html);
            PlaceAndRead(root, *html_);
            return;
        }
    }
}

// Inline elements that are being opened again come before anything but a pushed-back tag.
Node* TreeBuilder::NextTokenWhileReopening(LexerMode mode) {
    const Node* pushedBack = lexer_.PushedBackToken();
    if (!pushedBack || pushedBack->IsText())
        return &inlines_.NextReopened();
    return lexer_.NextToken(mode);
}

// Runs for every element, so it is written into its one caller.
[[gnu::always_inline]] inline void TreeBuilder::RunReader(Node& element, LexerMode mode) {
    if (element.Has(model::kEmpty))
        return ReadEmpty(element);
    const ContentReader reader = element.TagEntry()->reader;
    if (reader != ContentReader::RawText && reader != ContentReader::Block && IsTooDeep(element)) [[unlikely]] {
        if (Node* endTag = ReadFlattened(element))
            Close(element, *endTag);
        return;
    }
    switch (reader) {
    case ContentReader::Html:
        return ReadHtml(element);
    case ContentReader::Head:
        return ReadHead(element);
    case ContentReader::Title:
        return ReadTitle(element);
    case ContentReader::RawText:
        return ReadRawText(element);
    case ContentReader::Empty:
        return ReadEmpty(element);
    case ContentReader::Body:
        return ReadBody(element);
    case ContentReader::Block:
        return ReadBlock(element);
    case ContentReader::Inline:
        return ReadInline(element, mode);
    case ContentReader::List:
        return ReadList(element, mode);
    case ContentReader::DefList:
        return ReadDefList(element);
    case ContentReader::Pre:
        return ReadPre(element);
    case ContentReader::Table:
        return ReadTable(element);
    case ContentReader::RowGroup:
        return ReadRowGroup(element);
    case ContentReader::ColGroup:
        return ReadColGroup(element);
    case ContentReader::Row:
        return ReadRow(element);
    case ContentReader::Select:
    case ContentReader::OptGroup:
        return ReadSelect(element);
    case ContentReader::TextOnly:
        return ReadTextOnly(element);
    case ContentReader::FrameSet:
        return ReadFrameSet(element);
    case ContentReader::NoFrames:
        return ReadNoFrames(element);
    }
}

void TreeBuilder::ReadContent(Node& element, LexerMode mode) {
    // A space that an inline element gave up matters only between words, not across the edge of a block.
    const bool breaksLine = !(element.Has(model::kInline) || element.IsUnknownHtml()) || element.Is(TagId::Br);
    if (breaksLine)
        lexer_.SetInsertSpace(false);
    if (element.type == Node::Type::StartEndTag)
        return;
    tagsRead_[static_cast<size_t>(element.TagEntry()->id)] = true;
    const Scoped depth(readerDepth_, readerDepth_ + 1);
    RunReader(element, mode);
    if (breaksLine)
        lexer_.SetInsertSpace(false);
}

bool TreeBuilder::IsTooDeep(const Node& element) const {
    const bool holdsText =
        element.TagEntry()->reader == ContentReader::Block || element.TagEntry()->reader == ContentReader::Inline;
    return std::max<int>(element.depth, readerDepth_) >= (holdsText ? kDeepestTextElement : kDeepestElement);
}

// Reads the content of the deepest element: text and empty elements are kept, and other tags only counted, to tell
// when the element ends. Gives its own end tag, if that is what ends it.
Node* TreeBuilder::ReadFlattened(Node& element) {
    inlines_.CancelReopen();
    size_t openElements = 0;
    LexerMode mode = element.Has(model::kInline) ? LexerMode::Mixed : LexerMode::Block;
    while (Node* token = NextToken(mode)) {
        if (token->IsEndTag() && openElements == 0) {
            if (Closes(*token, element))
                return token;
            if (EndsAncestor(*token, element)) {
                PushBack(*token);
                break;
            }
        }
        const bool isKeptElement = token->IsElement() && token->TagEntry() &&
                                   (token->TagEntry()->reader == ContentReader::RawText ||
                                    (token->Has(model::kEmpty) && token->Has(model::kInline | model::kBlock)));
        if (token->IsText() || isKeptElement) {
            PlaceFlattened(element, *token, mode == LexerMode::Block);
            mode = LexerMode::Mixed;
        } else if (!PlaceOtherNode(element, *token)) {
            const bool isCounted = token->TagEntry() && !token->Has(model::kEmpty | model::kEndOptional);
            if (isCounted && token->type == Node::Type::StartTag)
                ++openElements;
            else if (isCounted && token->IsEndTag() && openElements > 0)
                --openElements;
            if (token->TagEntry() && !token->Has(model::kInline))
                mode = LexerMode::Block;
            Drop(*token);
        }
    }
    return nullptr;
}

void TreeBuilder::PlaceFlattened(Node& element, Node& token, bool followsBlock) {
    // The block's tag is gone, but the words on its two sides must stay apart.
    const Node* const last = element.lastChild;
    if (followsBlock && token.IsText() && last && !lexer_.TextOf(*last).ends_with(' '))
        Place(element, lexer_.MakeNodeWithText(Node::Type::Text, " "));
    PlaceAndRead(element, token);
}

void TreeBuilder::Place(Node& parent, Node& node) {
    // All the text that an element holds lies beyond this place, which is what lets it be freed with the element.
    if (node.IsElement())
        node.start = static_cast<uint32_t>(lexer_.TextSize());
    AppendChild(lexer_.Nodes(), parent, node);
    lexer_.DispatchNode(node);
}

TreeBuilder::Step TreeBuilder::PlaceAndRead(Node& parent, Node& node, LexerMode mode) {
    Place(parent, node);
    if (node.IsElement())
        ReadContent(node, mode);
    return Step::Continue;
}

void TreeBuilder::PlaceAnywhere(Node& parent, Node& token) {
    Place(parent, token);
    if (parent.Is(TagId::Table) || parent.Has(model::kRowGroup))
        ReleaseDispatchedNode(token);
}

// Places an inferred element, whose content starts with the token.
TreeBuilder::Step TreeBuilder::ReadInferred(Node& parent, Node& inferred, Node& token) {
    const uint64_t tokenCount = lexer_.TokenCount();
    PushBack(token);
    PlaceAndRead(parent, inferred);
    // A token that comes back unconsumed would have the same element inferred for it for ever.
    if (lexer_.PushedBackToken() && lexer_.TokenCount() == tokenCount) {
        if (Node* refused = lexer_.NextToken(LexerMode::Block))
            Drop(*refused);
    }
    return Step::Continue;
}

TreeBuilder::Step TreeBuilder::ReadInferred(Node& parent, TagId id, Node& token) {
    return ReadInferred(parent, lexer_.ImpliedElement(id), token);
}

// Infers the list, table or form that a stray item, row or field needs around it.
TreeBuilder::Step TreeBuilder::ReadInferredContainer(Node& parent, TagId id, Node& token) {
    Node& container = lexer_.ImpliedElement(id);
    if (id == TagId::Ul)
        lexer_.AppendAttribute(container, "class", "noindent");
    const Scoped collecting(noBlocks_, true);
    return ReadInferred(parent, container, token);
}

TreeBuilder::Step TreeBuilder::SendToHead(Node& token) {
    if (!token.IsElement() || !head_)
        return Drop(token);
    PlaceAndRead(*head_, token);
    lexer_.PinText();
    return Step::Continue;
}

TreeBuilder::Step TreeBuilder::PutBeforeHtml(Node& docType) {
    InsertBefore(lexer_.Nodes(), *html_, docType);
    lexer_.PinText();
    return Step::Continue;
}

void TreeBuilder::MakeLineBreak(Node& token) {
    lexer_.Nodes().DeleteAttributes(token);
    lexer_.RetagNode(token, TagId::Br);
}

// A "</p>" that ends no paragraph shows as an empty one: two line breaks. Places the first and gives the second.
Node& TreeBuilder::BreakForParagraphEnd(Node& parent, Node& endTag) {
    MakeLineBreak(endTag);
    Place(parent, endTag);
    return lexer_.ImpliedElement(TagId::Br);
}

TreeBuilder::Step TreeBuilder::Drop(Node& token) {
    lexer_.DropToken(token);
    return Step::Continue;
}

TreeBuilder::Step TreeBuilder::PushBack(Node& token) {
    lexer_.PushBackToken(token);
    return Step::End;
}

void TreeBuilder::Close(Node& element, Node& endTag) {
    element.closed = true;
    lexer_.DispatchNode(endTag);
    Drop(endTag);
}

// With a receiver, frees a node that has been sent. What a cell or an inline element holds waits for that to go,
// because trimming it depends on all of its content.
void TreeBuilder::ReleaseDispatchedNode(Node& node) {
    if (!lexer_.HasReceiver())
        return;
    const bool isTablePart = node.Has(model::kTable) || node.parent->Is(TagId::Table);
    if (!isTablePart && (IsInCell(lexer_.Nodes().Ancestors(), node) || node.parent->Has(model::kInline) ||
                         node.parent->IsUnknownHtml()))
        return;
    // A space that an inline element gave to the text before it still lies in the element's part of the buffer.
    if (!node.Has(model::kInline))
        lexer_.ForgetTextFrom(node.start);
    DeleteElement(lexer_, node);
}

bool TreeBuilder::Closes(const Node& token, const Node& element) {
    return token.IsEndTag() && token.TagEntry() &&
           (token.TagEntry() == element.TagEntry() || token.TagEntry()->id == element.formerTag);
}

bool TreeBuilder::EndsAncestor(const Node& token, const Node& element) const {
    return token.IsEndTag() && token.TagEntry() && IsWithin(element, token.TagEntry()->id);
}

// All unknown elements share one tag, so the end of one of them proves nothing.
bool TreeBuilder::EndsEnclosingBlock(const Node& token, const Node& element) const {
    return EndsAncestor(token, element) && !token.Has(model::kInline | model::kField) && !token.Is(TagId::CatchAll);
}

}  // namespace html
