// The readers of tables, row groups, column groups and rows. With a receiver, each of them frees its element however
// that ends, so that a table of any length takes the memory of one row.

#include "parser/html/tree/tree_builder.h"

namespace html {
namespace {

// Text or an element that has no place in a table outside its cells.
bool IsStrayContent(const Node& token) {
    return token.IsText() || (token.IsElement() && token.Has(model::kBlock | model::kInline));
}

// True for the elements that hold only parts of a table.
bool IsTableFrame(const Node& element) {
    return element.Is(TagId::Table) || (element.Has(model::kTable) && !element.Is(TagId::Caption));
}

// True for the start of a caption, a column group, a row group or a row.
bool StartsTableChild(const Node& token) {
    return token.IsElement() && token.Has(model::kTable) && !token.Has(model::kEmpty);
}

}  // namespace

// The table's own tags end whatever was left open in a cell, in the caption or between the rows.
[[gnu::always_inline]] inline bool TreeBuilder::ReturnsToTable(const Node& token, const Node& element) const {
    if (!token.Has(model::kTable | model::kRow))
        return token.IsEndOf(TagId::Table) && !element.Is(TagId::Table);
    if (IsTableFrame(element))
        return false;
    if (token.IsElement())
        return !token.Has(model::kEmpty);
    return !Closes(token, element) && (EndsAncestor(token, element) || (outsideTable_ && token.Has(model::kTable)));
}

Node* TreeBuilder::NextTokenInTable(const Node& element, LexerMode mode) {
    // A token that was pushed back has been through this before.
    const bool isFresh = !lexer_.PushedBackToken();
    // Text and most tags are neither stray nor the table's own, which their tag's bits show without a call.
    const auto mayBeStray = [](const Node& token) { return token.Has(model::kHtml) || token.IsEndOf(TagId::Table); };
    const auto mayReturn = [](const Node& token) {
        return token.Has(model::kTable | model::kRow) || token.IsEndOf(TagId::Table);
    };
    Node* token = NextToken(mode);
    while (token && isFresh && mayBeStray(*token) && IsStrayInTable(*token, element)) {
        Drop(*token);
        token = NextToken(mode);
    }
    if (!token || !mayReturn(*token) || !ReturnsToTable(*token, element))
        return token;
    PushBack(*token);
    return nullptr;
}

// The tags of a page that was pasted into a cell mean nothing. Nor does one "</table>" too many, which is known by the
// row that goes on after it.
bool TreeBuilder::IsStrayInTable(const Node& token, const Node& element) {
    if (!token.IsEndOf(TagId::Table))
        return token.Has(model::kHtml);
    if (openTables_ > 1 || !(element.Is(TagId::Tr) || IsWithin(element, TagId::Tr)))
        return false;
    const Tag* const following = lexer_.PeekTag();
    return following && (following->model & (model::kTable | model::kRow));
}

void TreeBuilder::ReadTable(Node& table) {
    const Scoped tables(openTables_, openTables_ + 1);
    const Scoped outside(outsideTable_, false);
    inlines_.CancelReopen();
    const size_t outerBase = inlines_.RaiseBase();
    Node* endTag = ReadChildren(table, LexerMode::Block, [&](Node& token) { return ReadTableToken(table, token); });
    inlines_.PopToBase();
    inlines_.RestoreBase(outerBase);
    if (endTag)
        Close(table, *endTag);
    ReleaseDispatchedNode(table);
}

TreeBuilder::Step TreeBuilder::ReadTableToken(Node& table, Node& token) {
    if (HasNoTag(token))
        return Drop(token);
    if (token.IsEndOf(TagId::Form) && table.implicit && table.parent->Is(TagId::Form))
        return PushBack(token);
    if (token.IsEndTag()) {
        // An inferred table has no end tag to wait for.
        const bool isStray = !table.implicit || token.Has(model::kBlock | model::kInline | model::kTable | model::kRow);
        return isStray ? Drop(token) : PushBack(token);
    }
    if (token.Has(model::kRow) || token.Is(TagId::Table))
        return ReadInferred(table, TagId::Tr, token);
    // Pages wrap rows in a form to avoid its margins; the rows stay the table's.
    if (token.Is(TagId::Form)) {
        Place(table, token);
        return Step::Continue;
    }
    if (IsStrayContent(token))
        return PutBeforeTable(table, token);
    if (token.Has(model::kHead))
        return SendToHead(token);
    if (!token.Has(model::kTable))
        return PushBack(token);
    const bool isCaption = token.Is(TagId::Caption);
    PlaceAndRead(table, token);
    if (isCaption)
        inlines_.PopToBase();
    return Step::Continue;
}

void TreeBuilder::ReadRowGroup(Node& group) {
    Node* endTag = ReadChildren(group, LexerMode::Block, [&](Node& token) { return ReadRowGroupToken(group, token); });
    if (endTag)
        Close(group, *endTag);
    ReleaseDispatchedNode(group);
}

TreeBuilder::Step TreeBuilder::ReadRowGroupToken(Node& group, Node& token) {
    if (HasNoTag(token))
        return Drop(token);
    if (token.IsEndTag()) {
        if (token.Is(TagId::Tr) || token.Has(model::kRow | model::kBlock | model::kInline))
            return Drop(token);
        if (EndsAncestor(token, group))
            return PushBack(token);
        const bool endsGroup = token.Has(model::kRowGroup);
        Drop(token);
        return endsGroup ? Step::End : Step::Continue;
    }
    if (IsStrayContent(token))
        return PutBeforeTable(group, token);
    if (token.Has(model::kHead))
        return SendToHead(token);
    if (token.Is(TagId::Tr))
        return PlaceAndRead(group, token);
    return StartsTableChild(token) ? PushBack(token) : ReadInferred(group, TagId::Tr, token);
}

void TreeBuilder::ReadColGroup(Node& group) {
    Node* endTag = ReadChildren(group, LexerMode::Block, [&](Node& token) {
        if (token.IsStartOf(TagId::Col))
            return PlaceAndRead(group, token);
        return HasNoTag(token) || token.Is(TagId::Col) || token.IsEndOf(TagId::Form) ? Drop(token) : PushBack(token);
    });
    // Text that ended the group is still to be placed, and lies in the group's part of the buffer.
    lexer_.PinText();
    if (endTag)
        Close(group, *endTag);
    ReleaseDispatchedNode(group);
}

void TreeBuilder::ReadRow(Node& row) {
    // The cell that stray text was last added to, which must be trimmed again once no more can follow.
    Node* extendedCell = nullptr;
    Node* endTag = ReadChildren(row, LexerMode::Block, [&](Node& token) {
        if (!token.IsText() || !row.lastChild || !row.lastChild->Is(TagId::Td))
            return ReadRowToken(row, token);
        if (extendedCell && extendedCell != row.lastChild)
            TrimCell(lexer_, *extendedCell);
        extendedCell = row.lastChild;
        AppendChild(lexer_.Nodes(), *extendedCell, token);
        lexer_.NoteUnsentContent();
        return Step::Continue;
    });
    if (extendedCell)
        TrimCell(lexer_, *extendedCell);

    // A row without a cell would not show.
    const Node* const next = lexer_.PushedBackToken();
    if (!row.firstChild && (endTag || (next && next->IsStartOf(TagId::Tr)))) {
        Node& cell = lexer_.ImpliedElement(TagId::Td);
        Place(row, cell);
        lexer_.DispatchCellFinished(cell);
    }
    if (endTag)
        Close(row, *endTag);
    ReleaseDispatchedNode(row);
}

// Runs for each cell, so it is written into its one caller.
[[gnu::always_inline]] inline TreeBuilder::Step TreeBuilder::ReadRowToken(Node& row, Node& token) {
    if (token.IsElement() && token.Has(model::kRow))
        return ReadCell(row, token);
    if (token.IsEndTag() && token.Has(model::kBlock | model::kInline | model::kRow))
        return Drop(token);
    if (StartsTableChild(token) || token.Has(model::kRowGroup) || EndsAncestor(token, row))
        return PushBack(token);
    // A form around cells must not take a column of its own.
    if (token.IsEndTag() || token.Is(TagId::Table) || token.Is(TagId::Form))
        return Drop(token);
    if (IsStrayContent(token))
        return PutBeforeTable(row, token);
    return token.Has(model::kHead) ? SendToHead(token) : Drop(token);
}

TreeBuilder::Step TreeBuilder::ReadCell(Node& row, Node& cell) {
    const Scoped blocks(noBlocks_, false);
    PlaceAndRead(row, cell);
    inlines_.PopToBase();
    return Step::Continue;
}

// `element` is the table or a part of it. The receiver is not told of the node, since the table has been sent.
TreeBuilder::Step TreeBuilder::PutBeforeTable(Node& element, Node& node) {
    // In preformatted text a row may stand without a table; the node then goes in front of what there is of one.
    Node* table = &element;
    while (!table->Is(TagId::Table) && (table->parent->Is(TagId::Table) || table->parent->Has(model::kRowGroup)))
        table = table->parent;
    InsertBefore(lexer_.Nodes(), *table, node);
    lexer_.NoteUnsentContent();
    if (node.IsElement()) {
        node.start = static_cast<uint32_t>(lexer_.TextSize());
        const Scoped outside(outsideTable_, true);
        ReadContent(node, LexerMode::Block);
    }
    lexer_.PinText();
    return Step::Continue;
}

}  // namespace html
