// The readers of elements that hold both blocks and text: div, li, cells, unknown elements and their like, and pre.

#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

// Strict HTML wants the text of these wrapped in a block.
bool HoldsOnlyBlocksWhenStrict(const Node& element) {
    return element.Is(TagId::Map) || element.Is(TagId::Blockquote) || element.Is(TagId::Form) ||
           element.Is(TagId::NoScript);
}

// Goes down the last children through inline and unknown elements. An unknown element ending in a
// b with text in it counts; one whose last child is a div does not, and neither does an empty one.
bool EndsInText(const Node& element) {
    const Node* last = element.lastChild;
    while (last && (last->Is(TagId::CatchAll) || last->Has(model::kInline)))
        last = last->lastChild;
    return last && last->IsText();
}

}  // namespace

// A null endTag means that something other than the element's own end tag ended it.
void TreeBuilder::ReadBlock(Node& element) {
    Node* endTag = IsTooDeep(element) ? ReadFlattened(element) : ReadBlockContent(element);
    const bool isCell = element.Has(model::kRow);
    if (isCell) {
        // The cell is trimmed before it is dispatched, so that whoever receives it gets the final
        // content.
        TrimCell(lexer_, element);
        lexer_.DispatchCellFinished(element);
    }
    if (endTag) {
        if (element.IsUnknownHtml() && !inIsland_)
            TrimEdgeSpaces(lexer_, element);
        // A cell without an end tag takes neither branch: it is not dropped when empty, since an
        // empty cell still holds its place in the row.
        Close(element, *endTag);
    } else if (!isCell) {
        TrimEdgeSpaces(lexer_, element);
        DropIfEmpty(lexer_, element);
    }
}

// Gives the element's own end tag, if that is what ends it. Runs for every cell, so it is written into its one caller.
[[gnu::always_inline]] inline Node* TreeBuilder::ReadBlockContent(Node& element) {
    const bool isObject = element.Has(model::kObject);
    // An object works above a base of its own on the inline stack. At its end the stack is first
    // popped down to that base, and only then does the outer base return; the other way round, the
    // pop would use the wrong base.
    const size_t outerBase = isObject ? inlines_.RaiseBase() : 0;
    if (!element.Has(model::kMixed))
        inlines_.ReopenInlines();

    Flow flow;
    // An unknown element in the middle of a sentence starts in Mixed mode, so that the space at
    // its start is not lost.
    if (element.IsUnknownHtml() && !inIsland_ && lexer_.IsBetweenWords())
        flow.mode = LexerMode::Mixed;
    Node* token = NextTokenIn(element, flow.mode);
    // Any step but Continue ends the loop with null, which tells ReadBlock that no end tag of the
    // element was found.
    while (token && !Closes(*token, element))
        token = ReadBlockToken(element, *token, flow) == Step::Continue ? NextTokenIn(element, flow.mode) : nullptr;

    if (isObject) {
        inlines_.PopToBase();
        inlines_.RestoreBase(outerBase);
    }
    return token;
}

// This and the reading of text run for each token of every cell, so they are written into their one caller.
[[gnu::always_inline]] inline TreeBuilder::Step TreeBuilder::ReadBlockToken(Node& element, Node& token, Flow& flow) {
    if (token.IsText())
        return ReadBlockText(element, token, flow);
    if (PlaceOtherNode(element, token))
        return Step::Continue;
    // The methods for tags below can rely on a tag entry.
    if (!token.TagEntry())
        return Drop(token);
    return token.IsEndTag() ? ReadBlockEndTag(element, token, flow) : ReadBlockElement(element, token, flow);
}

TreeBuilder::Step TreeBuilder::ReadBlockEndTag(Node& element, Node& endTag, Flow& flow) {
    // A "</br>" is treated as "<br>".
    if (endTag.Is(TagId::Br)) {
        endTag.type = Node::Type::StartTag;
        return AcceptInBlock(element, endTag, flow);
    }
    if (endTag.Is(TagId::P))
        return AcceptInBlock(element, BreakForParagraphEnd(element, endTag), flow);
    // No stray end tag may cut a cell's content short.
    if (element.Has(model::kRow) && endTag.Has(model::kBlock | model::kInline))
        return Drop(endTag);
    // The tag goes back for the ancestor to read, and this element ends without an end tag of its
    // own. The cell test above must come first: in a table inside a div, a "</div>" within a cell
    // is dropped and does not end the cell.
    if (EndsAncestor(endTag, element))
        return PushBack(endTag);
    if (endTag.Is(TagId::CatchAll))
        return PlaceAndRead(element, endTag);
    if (!endTag.Is(TagId::Param))
        inlines_.CloseInline(endTag);
    return Drop(endTag);
}

[[gnu::always_inline]] inline TreeBuilder::Step TreeBuilder::ReadBlockText(Node& element, Node& text, Flow& flow) {
    // A lone space gets no paragraph of its own.
    if (lexer_.Options().encloseBlockText && lexer_.TextOf(text) != " ") {
        flow = {};
        return ReadInferred(element, TagId::P, text);
    }
    // The flag is cleared by the first text that comes here, whatever the element, so the stack is
    // not asked again until flow is reset. When ReopenInlines gives true, the text is not placed
    // here.
    if (std::exchange(flow.checksStack, false) && !element.Has(model::kMixed) && inlines_.ReopenInlines(&text))
        return Step::Continue;
    // Once strict HTML is ruled out, as it mostly is by the first text, the element need not be looked at.
    if ((lexer_.Conformance().versions & version::kStrict) && HoldsOnlyBlocksWhenStrict(element))
        lexer_.Conformance().Exclude(version::kStrict);
    flow.mode = LexerMode::Mixed;
    Place(element, text);
    return Step::Continue;
}

// The tests for single tags come before those for content models, and what passes them all is
// misplaced. Pushing a child back ends the element and leaves the child to an outer reader.
TreeBuilder::Step TreeBuilder::ReadBlockElement(Node& element, Node& child, Flow& flow) {
    if (child.Is(TagId::CatchAll))
        return ReadUnknownElement(element, child, flow);
    if (child.Is(TagId::Param))
        return element.Has(model::kParam) ? PlaceAndRead(element, child) : Drop(child);
    if (child.Is(TagId::Area))
        return element.Is(TagId::Map) ? PlaceAndRead(element, child) : Drop(child);
    if (element.Is(TagId::Li) &&
        (child.Is(TagId::Frame) || child.Is(TagId::FrameSet) || child.Is(TagId::OptGroup) || child.Is(TagId::Option))) {
        return Drop(child);
    }
    if (child.Has(model::kEmpty | model::kInline))
        return AcceptInBlock(element, child, flow);
    const bool isCell = element.Has(model::kRow);
    // While blocks are forbidden, a block ends the element; a cell accepts it all the same.
    if (child.Has(model::kBlock))
        return noBlocks_ && !isCell ? PushBack(child) : AcceptInBlock(element, child, flow);
    if (child.Has(model::kHead))
        return SendToHead(child);
    if (isCell && child.Has(model::kField))
        return Drop(child);
    flow = {};
    return isCell ? ReadMisplacedInCell(element, child) : ReadMisplacedInBlock(element, child);
}

TreeBuilder::Step TreeBuilder::ReadMisplacedInCell(Node& cell, Node& child) {
    if (child.Has(model::kList))
        return ReadInferredContainer(cell, TagId::Ul, child);
    if (child.Has(model::kDefList))
        return ReadInferredContainer(cell, TagId::Dl, child);
    // Whatever is no list part, such as the next cell of the row, ends this cell.
    return PushBack(child);
}

// The element must already be in the tree under a parent with a tag entry, as both are used
// unchecked.
TreeBuilder::Step TreeBuilder::ReadMisplacedInBlock(Node& element, Node& child) {
    const Node& parent = *element.parent;
    // Inside a list, a new list item goes back to that list and becomes the next item. Elsewhere
    // it gets a ul around it.
    if (child.Has(model::kList) && parent.TagEntry()->reader != ContentReader::List)
        return ReadInferredContainer(element, TagId::Ul, child);
    if (child.Has(model::kDefList) && !parent.Is(TagId::Dl))
        return ReadInferredContainer(element, TagId::Dl, child);
    if (child.Has(model::kTable | model::kRow))
        return ReadInferredContainer(element, TagId::Table, child);
    return PushBack(child);
}

TreeBuilder::Step TreeBuilder::AcceptInBlock(Node& element, Node& child, Flow& flow) {
    if (child.Has(model::kInline)) {
        // An implicit child neither asks the stack nor clears the flag.
        if (!child.implicit && std::exchange(flow.checksStack, false) && !element.Has(model::kMixed) &&
            inlines_.ReopenInlines(&child)) {
            return Step::Continue;
        }
        flow.mode = LexerMode::Mixed;
    } else {
        flow = {};
    }
    // Spaces on either side of a line break do not show: those before it are trimmed here, and
    // Block mode drops those after it.
    if (child.Is(TagId::Br)) {
        TrimEdgeSpaces(lexer_, element);
        flow.mode = LexerMode::Block;
    }
    return PlaceAndRead(element, child);
}

// An unknown element that ends in text, such as a smart tag, stands among words: the space after it counts. In an XML
// island white space between elements never does.
TreeBuilder::Step TreeBuilder::ReadUnknownElement(Node& parent, Node& unknown, Flow& flow) {
    // Once inside an island, all unknown elements nested in it are in it too. The old value
    // returns when this method ends.
    const Scoped island(inIsland_, inIsland_ || unknown.id == RFNodeID::Xml || IsWithin(parent, TagId::Head));
    PlaceAndRead(parent, unknown);
    if (!inIsland_ && EndsInText(unknown))
        flow.mode = LexerMode::Mixed;
    return Step::Continue;
}

void TreeBuilder::ReadPre(Node& pre) {
    if (pre.Has(model::kObsolete))
        lexer_.RetagNode(pre, TagId::Pre);
    inlines_.ReopenInlines();
    Node* endTag = ReadChildren(pre, LexerMode::Pre, [&](Node& token) {
        if (token.IsText()) {
            // The line break directly after the start tag is not content. A text of nothing else
            // becomes empty by this and is dropped.
            if (!pre.firstChild && lexer_.TextOf(token).starts_with('\n'))
                ++token.start;
            return token.start < token.End() ? PlaceAndRead(pre, token) : Drop(token);
        }
        // A p cannot stand in a pre, so it turns into a line break before the tests below see it.
        if (token.Is(TagId::P))
            MakeLineBreak(token);
        if (EndsEnclosingBlock(token, pre))
            return PushBack(token);
        if (!token.IsElement() || !token.TagEntry() || token.Has(model::kHtml))
            return Drop(token);
        return PlaceInline(pre, token, LexerMode::Pre);
    });
    if (endTag) {
        pre.closed = true;
        Drop(*endTag);
        TrimEdgeSpaces(lexer_, pre);
    }
    // Comes after the trimming, which may have emptied the element.
    DropIfEmpty(lexer_, pre);
}

}  // namespace html
