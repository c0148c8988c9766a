/*
 * Reads the body token by token and places each one, wraps it in an inferred container, sends it
 * to the head or drops it. The Flow passes by reference through the methods, which set in it how
 * the next white space is read and whether the stack of open inline elements is to be checked.
 * Both html_ and head_ must be set before ReadBody runs, and the body must have its parent. A late
 * head tag can throw the body away and start the html element over.
 */
#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

bool IsBlank(const HtmlLexer& lexer, const Node& node) {
    return node.IsText() && lexer.TextOf(node) == " ";
}

// True for an object that holds more than its parameters.
bool IsVisibleObject(const HtmlLexer& lexer, const Node& node) {
    if (!node.Is(TagId::Object))
        return false;
    for (const Node* child = node.firstChild; child; child = child->next) {
        // Blanks and parameters do not count, so an object with nothing else stays in the head.
        if (!IsBlank(lexer, *child) && !child->Is(TagId::Param))
            return true;
    }
    return false;
}

}  // namespace

void TreeBuilder::ReadBody(Node& body) {
    MoveObjectsToBody(body);
    // What stands before a late head is stray text, such as a mail header, as long as it has no markup of its own.
    bool mayRestart = body.implicit && body.parent == html_ && head_->implicit && !body.firstChild;
    Flow flow;
    while (Node* token = NextTokenIn(body, flow.mode)) {
        if (mayRestart && token->IsStartOf(TagId::Head))
            return RestartAtHead(body, *token);
        // The first element other than html ends the chance to restart. "Subject: x" before a head
        // tag still allows it; a paragraph before the tag does not.
        mayRestart &= !token->IsElement() || token->Is(TagId::Html);
        if (ReadBodyToken(body, *token, flow) == Step::End)
            return;
    }
    if (body.closed && html_->closed)
        ReleaseDispatchedNode(body);
}

void TreeBuilder::MoveObjectsToBody(Node& body) {
    // Only the page's own body lies high enough to take any subtree of the head.
    if (body.depth > head_->depth)
        return;
    // The next sibling is taken first, because moving a node to the body changes its links.
    for (Node* next = head_->firstChild; next;) {
        Node& node = *std::exchange(next, next->next);
        if (IsVisibleObject(lexer_, node)) {
            Unlink(node);
            AppendChild(lexer_.Nodes(), body, node);
        }
    }
}

// Deletes the body, so ReadBody has to return right after this. The head tag was never placed in
// the tree and survives; pushed back, it is what ReadHtml meets first.
void TreeBuilder::RestartAtHead(Node& body, Node& headTag) {
    DeleteElement(lexer_, body);
    DeleteElement(lexer_, *std::exchange(head_, nullptr));
    PushBack(headTag);
    ReadHtml(*html_);
}

TreeBuilder::Step TreeBuilder::ReadBodyToken(Node& body, Node& token, Flow& flow) {
    const bool inNoFrames = body.parent->Is(TagId::NoFrames);
    // The page's end tags come before everything else, as they set the closed marks and may end a
    // body inside noframes.
    if (token.IsEndOf(TagId::Body) || token.IsEndOf(TagId::Html))
        return ReadPageEndTag(body, token, flow);
    if (inNoFrames && (token.IsEndOf(TagId::NoFrames) || token.Is(TagId::Frame) || token.Is(TagId::FrameSet)))
        return PushBack(token);
    if (token.type == Node::Type::StartTag && token.Is(TagId::NoFrames)) {
        Place(body, token);
        // The block reader is called directly here, so the depth is raised by hand.
        const Scoped depth(readerDepth_, readerDepth_ + 1);
        ReadBlock(token);
        return Step::Continue;
    }

    if (token.IsText())
        return ReadBodyText(body, token, flow);
    if (token.type == Node::Type::DocType)
        return PutBeforeHtml(token);
    if (PlaceOtherNode(body, token))
        return Step::Continue;
    if (!token.TagEntry() || token.Is(TagId::Html) || token.Is(TagId::Param))
        return Drop(token);
    if (token.IsEndOf(TagId::P))
        return ReadBodyElement(body, BreakForParagraphEnd(body, token), flow);
    if (token.IsEndOf(TagId::Br))
        token.type = Node::Type::StartTag;
    if (token.IsElement())
        return ReadBodyElement(body, token, flow);
    // Only tokens that start no element are left here. An end tag closes its inline element on the
    // stack and is itself not kept.
    inlines_.CloseInline(token);
    return Drop(token);
}

// Servers append to pages and join them, so whatever follows "</body>" and "</html>" still lands in the body. Each of
// the two is sent once.
TreeBuilder::Step TreeBuilder::ReadPageEndTag(Node& body, Node& endTag, Flow& flow) {
    if (endTag.Is(TagId::Body) && !body.closed) {
        Close(body, endTag);
        TrimEdgeSpaces(lexer_, body);
        // Back to Block mode, so that the line break between "</body>" and "</html>" does not
        // become text.
        flow.mode = LexerMode::Block;
        return body.parent->Is(TagId::NoFrames) ? Step::End : Step::Continue;
    }
    // "</html>" counts only after the body has been closed; before that, or a second time, it is
    // dropped.
    if (!endTag.Is(TagId::Html) || !body.closed || html_->closed)
        return Drop(endTag);
    Close(*html_, endTag);
    return Step::Continue;
}

TreeBuilder::Step TreeBuilder::ReadBodyText(Node& body, Node& text, Flow& flow) {
    // This comes before the versions are narrowed, so white space between blocks rules nothing
    // out.
    if (flow.mode == LexerMode::Block && IsBlank(lexer_, text))
        return Drop(text);
    lexer_.Conformance().Exclude(version::kHtml20 | version::kStrict);
    if (lexer_.Options().encloseText) {
        flow = {};
        return ReadInferred(body, TagId::P, text);
    }
    if (std::exchange(flow.checksStack, false) && inlines_.ReopenInlines(&text))
        return Step::Continue;
    flow.mode = LexerMode::Mixed;
    return PlaceAndRead(body, text);
}

TreeBuilder::Step TreeBuilder::ReadBodyElement(Node& body, Node& element, Flow& flow) {
    // The body accepts blocks even where an outer reader forbids them; the old value returns at
    // the end.
    const Scoped blocks(noBlocks_, false);
    // An input counts as misplaced although it is inline, so that it gets a form around it.
    if (!element.Has(model::kBlock | model::kInline) || element.Is(TagId::Input)) {
        if (!element.Has(model::kHtml | model::kHead | model::kFrames | model::kField))
            flow = {};
        return ReadMisplacedInBody(body, element);
    }
    if (element.Is(TagId::CatchAll)) {
        flow = {};
        return ReadUnknownElement(body, element, flow);
    }
    // Of the elements that may be either, ins and del stand among words; script and noscript are taken as blocks.
    const bool isInline = element.Has(model::kInline) &&
                          (!element.Has(model::kMixed) || element.TagEntry()->reader == ContentReader::Inline);
    if (isInline) {
        // Inline content directly in the body rules out strict HTML, and HTML 2.0 as well unless
        // it is an image.
        lexer_.Conformance().Exclude(version::kStrict | (element.Is(TagId::Img) ? 0 : version::kHtml20));
        if (!element.implicit && std::exchange(flow.checksStack, false) && inlines_.ReopenInlines(&element))
            return Step::Continue;
        flow.mode = LexerMode::Mixed;
    } else {
        flow = {};
    }
    return PlaceAndRead(body, element, flow.mode);
}

TreeBuilder::Step TreeBuilder::ReadMisplacedInBody(Node& body, Node& element) {
    // A body tag that comes after the body was inferred hands over its attributes, if the body has
    // none yet. The tag gives them up, so that they have one owner, and is itself not placed.
    if (element.Is(TagId::Body) && body.implicit && !body.attributes)
        body.attributes = std::exchange(element.attributes, nullptr);
    if (element.Has(model::kHead))
        return SendToHead(element);
    if (element.Has(model::kList))
        return ReadInferredContainer(body, TagId::Ul, element);
    if (element.Has(model::kDefList))
        return ReadInferredContainer(body, TagId::Dl, element);
    if (element.Has(model::kTable | model::kRowGroup | model::kRow))
        return ReadInferredContainer(body, TagId::Table, element);
    if (element.Is(TagId::Input))
        return ReadInferredContainer(body, TagId::Form, element);
    // Reached by what no container can hold.
    return Drop(element);
}

}  // namespace html
