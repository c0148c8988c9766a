// The readers of html, of the head and what it holds, and of framesets.

#include "parser/html/tree/tree_builder.h"

namespace html {

void TreeBuilder::ReadHtml(Node& html) {
    // From the html element on, the page is not treated as XML input, whatever was set.
    lexer_.Options().inputXml = false;
    // Set before anything else is read, because the body reader and misplaced head elements depend
    // on head_.
    head_ = FindHeadTag(html);
    if (head_) {
        Place(html, *head_);
    } else {
        head_ = &lexer_.ImpliedElement(TagId::Head);
        AppendChild(lexer_.Nodes(), html, *head_);
    }
    ReadContent(*head_, LexerMode::Block);

    Frames frames;
    while (Node* token = NextToken(LexerMode::Block)) {
        if (!PlaceOtherNode(html, *token) && ReadHtmlToken(html, *token, frames) == Step::End)
            return;
    }
    // Reached when the input runs out. A page with neither body nor frameset still gets an empty
    // body.
    if (!frames.frameset)
        PlaceAndRead(html, lexer_.ImpliedElement(TagId::Body));
}

// Null when something else comes first.
Node* TreeBuilder::FindHeadTag(Node& html) {
    while (Node* token = NextToken(LexerMode::Block)) {
        if (token->IsStartOf(TagId::Head))
            return token;
        if (token->IsEndOf(TagId::Html)) {
            Drop(*token);
        } else if (!PlaceOtherNode(html, *token)) {
            // The token goes back for the next reader, and the caller then supplies an implied
            // head.
            PushBack(*token);
            break;
        }
    }
    return nullptr;
}

TreeBuilder::Step TreeBuilder::ReadHtmlToken(Node& html, Node& token, Frames& frames) {
    if (token.Is(TagId::Html) || token.IsEndOf(TagId::Body) || token.IsEndOf(TagId::FrameSet))
        return Drop(token);
    if (token.IsStartOf(TagId::FrameSet)) {
        PlaceAndRead(html, token);
        // Only the first frameset is remembered. Its noframes is looked up after it has been read,
        // when its children are there.
        if (!frames.frameset)
            frames = {&token, token.FindChild(TagId::NoFrames)};
        return Step::Continue;
    }
    // Unknown elements are left out here, so they go on to start the body.
    if (token.IsElement() && token.Has(model::kHead) && !token.IsUnknownHtml())
        return SendToHead(token);
    if (frames.frameset)
        return ReadTokenAfterFrameset(html, token, frames);

    if (token.IsStartOf(TagId::Body)) {
        // The rest of the page is the body's, even after "<body/>".
        token.type = Node::Type::StartTag;
        PlaceAndRead(html, token);
        return Step::End;
    }
    // Without a frameset the noframes tag is dropped, and its content becomes ordinary content of
    // the body.
    if (token.IsStartOf(TagId::NoFrames))
        Drop(token);
    else
        PushBack(token);
    // A token that was pushed back is the first one this body reads.
    PlaceAndRead(html, lexer_.ImpliedElement(TagId::Body));
    return Step::End;
}

// A page of frames has no body of its own: all that follows goes into its one noframes element.
TreeBuilder::Step TreeBuilder::ReadTokenAfterFrameset(Node& html, Node& token, Frames& frames) {
    if (token.IsEndTag() || HasNoTag(token))
        return Drop(token);
    if (token.Is(TagId::Frame))
        return PlaceAndRead(html, token);

    const bool isNoFrames = token.Is(TagId::NoFrames);
    // The first noframes is moved into the frameset, even though it was written after it.
    if (isNoFrames && !frames.noframes) {
        token.type = Node::Type::StartTag;
        frames.noframes = &token;
        return PlaceAndRead(*frames.frameset, token);
    }
    // A further noframes tag is dropped, and what follows it joins the one that is already there.
    if (isNoFrames)
        Drop(token);
    else
        PushBack(token);
    if (!frames.noframes) {
        frames.noframes = &lexer_.ImpliedElement(TagId::NoFrames);
        Place(*frames.frameset, *frames.noframes);
    }
    // The element is already in the tree, so its reader is called again and adds to what it holds.
    ReadNoFrames(*frames.noframes);
    return Step::Continue;
}

void TreeBuilder::ReadHead(Node& head) {
    bool hasTitle = false;
    Node* endTag = ReadChildren(head, LexerMode::Block, [&](Node& token) {
        hasTitle |= token.IsStartOf(TagId::Title);
        return ReadHeadToken(head, token);
    });
    if (endTag)
        Close(head, *endTag);
    // A head without a title gets an empty one as its last child.
    if (!hasTitle)
        AppendChild(lexer_.Nodes(), head, lexer_.ImpliedElement(TagId::Title));
}

TreeBuilder::Step TreeBuilder::ReadHeadToken(Node& head, Node& token) {
    if (token.type == Node::Type::DocType)
        return PutBeforeHtml(token);
    // An end tag of a head element that reaches this point closes nothing, so it does not end the
    // head.
    if (HasNoTag(token) || (token.IsEndTag() && token.Has(model::kHead)))
        return Drop(token);
    // A page that writes neither head nor body may well begin with an element that is newer than the dictionary.
    if (token.Has(model::kHead) && (!head.implicit || !token.IsUnknownHtml()))
        return PlaceAndRead(head, token);
    // Anything else ends the head and is left for the html reader.
    return PushBack(token);
}

void TreeBuilder::ReadTitle(Node& title) {
    Node* endTag = ReadChildren(title, LexerMode::Mixed, [&](Node& token) {
        if (HasNoTag(token))
            return Drop(token);
        // A second "<title>" is taken for a mistyped "</title>": turned into an end tag and pushed
        // back, it is the next token and closes this title.
        if (token.IsStartOf(TagId::Title)) {
            token.type = Node::Type::EndTag;
            PushBack(token);
            return Step::Continue;
        }
        if (!token.IsText())
            return PushBack(token);
        // Only the first text loses its leading space, by moving its start. A text of a single
        // space becomes empty and is dropped.
        if (!title.firstChild && lexer_.TextOf(token).starts_with(' '))
            ++token.start;
        return token.start < token.End() ? PlaceAndRead(title, token) : Drop(token);
    });
    TrimEdgeSpaces(lexer_, title);
    // A title that was never closed is not released.
    if (endTag) {
        Close(title, *endTag);
        ReleaseDispatchedNode(title);
    }
}

void TreeBuilder::ReadRawText(Node& element) {
    if (Node* text = lexer_.ReadRawContent(element))
        Place(element, *text);
}

// XHTML may write an empty element as "<br></br>".
void TreeBuilder::ReadEmpty(Node& element) {
    if (lexer_.Conformance().isXhtml)
        lexer_.SkipEndTag(element);
}

void TreeBuilder::ReadFrameSet(Node& frameset) {
    const Scoped blocks(noBlocks_, false);
    Node* endTag = ReadChildren(frameset, LexerMode::Block, [&](Node& token) {
        if (!token.IsElement())
            return Drop(token);
        if (token.Has(model::kHead))
            return SendToHead(token);
        // A body inside a frameset gets a noframes around it, where it is then read.
        if (token.Is(TagId::Body))
            return ReadInferred(frameset, TagId::NoFrames, token);
        return token.Has(model::kFrames) ? PlaceAndRead(frameset, token, LexerMode::Mixed) : Drop(token);
    });
    if (endTag)
        Close(frameset, *endTag);
}

void TreeBuilder::ReadNoFrames(Node& noframes) {
    Node* endTag = ReadChildren(noframes, LexerMode::Block, [&](Node& token) {
        // Frames cannot stand in here, so they end the noframes and go back to the reader outside.
        if (token.Is(TagId::Frame) || token.Is(TagId::FrameSet))
            return PushBack(token);
        if (token.Is(TagId::Html) || HasNoTag(token))
            return Drop(token);
        // Whatever else comes first starts an inferred body and becomes part of its content.
        return token.IsStartOf(TagId::Body) ? PlaceAndRead(noframes, token)
                                            : ReadInferred(noframes, TagId::Body, token);
    });
    if (endTag)
        Close(noframes, *endTag);
}

}  // namespace html
