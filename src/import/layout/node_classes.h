#pragma once

// Tests that sort the nodes of a page into inline content and blocks.

#include <optional>
#include <unordered_set>

#include "import/dom/html_node.h"

namespace layout {

using NodeSet = std::unordered_set<const RFNode*>;

RFNode* NearestAncestor(const RFNode& node, RFNodeID id);
// Adds the ancestors of `node` that lie below `root`.
void AddAncestors(NodeSet& set, const RFNode& node, const RFNode& root);

// A table, a row group, a row or a cell.
bool IsTablePart(RFNodeID id);
// An element of VML, Office or Excel, or a section: what it holds is not the page's text.
bool IsForeign(RFNodeID id);

// A table that no other table holds. Tables outside a text box do not count for one inside it.
bool IsTopLevelTable(const RFNode& table);

// False only for a br that asks to stay in its cell.
bool IsRowBreak(const RFNode& node);

// What takes a row of its own when it stands directly in the body.
bool IsTextLevelNode(RFNodeID id);
// What takes a row of its own when it stands beside the blocks of a cell or list item.
bool IsInlineContent(const RFNode& node);
// What starts a new line on the page.
bool IsBlock(RFNodeID id);

// True when the content of the cell may need more than one worksheet cell.
bool HasBlockChild(const RFNode& cell);

// True when the node holds nothing but texts, comments and style rules, none with children of its own: the content of
// most cells, in which there is no block, no table and no anchor of a drawing.
bool HoldsOnlyText(const RFNode& node);
// The children of a div, as far as they decide whether it is one worksheet cell. They may be noted in any order:
// the layout notes those of the page it lays out, the streaming road those that the parser gives it one by one.
class DivChildren {
public:
    // `isInlineSpan` matters only for a span: it holds inline content alone.
    void Note(RFNodeID id, bool isInlineSpan = false);
    // A child that the caller cannot tell: it may be none, or any node.
    void NoteUnknown() { hasUnknown_ = true; }

    // Whether the div is one cell; unknown when that turns on a child that was not told. `fillsItsCell`: the div
    // stands in a td or tr that has fewer than three children.
    std::optional<bool> IsSimple(bool fillsItsCell) const;

private:
    bool hasUnknown_ = false;
    // A table part, div, list, item or paragraph, or a span that holds more than inline content.
    bool hasStructure_ = false;
    // Counted up to two.
    int nonComments_ = 0;
    // Of the one child that is not a comment, when there is one.
    RFNodeID sole_ = RFNodeID::None;
    bool soleIsInlineSpan_ = false;
};

// True when the div is to be one worksheet cell.
bool IsSimpleDiv(const RFNode& div);

// The span in which Office places the picture that stands in for a drawing.
bool IsDrawingFallback(const RFNode& node);
// True for the elements that the layout removes with their content.
bool IsRemoved(const RFNode& node);
// A table that only serves to position the picture of a drawing.
bool IsDrawingLayoutTable(const HtmlNode& table);

// False for a node whose content a reader of the page does not see.
bool CanShowText(const RFNode& node);
// True when there is more than white space to see in the node.
bool HasVisibleText(const RFNode& node);

}  // namespace layout
