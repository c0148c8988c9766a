/*
 * Classifies nodes by id, and where the id is not enough by children, ancestors, attributes and
 * style. Many tests are ranges over RFNodeID, so their answers rest on the order in which its
 * enumerators are declared. The larger questions, such as whether a div is one cell or whether a
 * node shows any text, are built from the small tests. The functions leave the tree as it is, and
 * only DivChildren gathers state, which is noted child by child before it is asked.
 */
#include "import/layout/node_classes.h"

#include "css/attribute.h"
#include "import/dom/text_node.h"

namespace layout {
namespace {

using cssengine::MsoIgnore;

// Both ends are included. An enumerator added or moved within a range changes the answer of the
// tests that use it.
constexpr bool IsBetween(RFNodeID id, RFNodeID first, RFNodeID last) {
    return id >= first && id <= last;
}

template <class... Ids>
constexpr bool IsOneOf(RFNodeID id, Ids... ids) {
    return ((id == ids) || ...);
}

const cssengine::Attribute* StyleOf(const RFNode& node) {
    const auto* element = NodeCast<HtmlNode>(&node);
    return element ? element->GetStyle() : nullptr;
}

bool IgnoresExactly(const RFNode& node, MsoIgnore flags) {
    const cssengine::Attribute* style = StyleOf(node);
    // The flags are compared as a whole, so a style that carries a further flag does not match.
    return style && style->GetMsoIgnore() == flags;
}

// Stops as soon as `count` children are seen, so a parent with a long list of children costs no
// more than a short one.
bool HasAtLeastChildren(const RFNode& node, size_t count) {
    for (const RFNode* child = node.FirstChild(); child && count > 0; child = child->NextSibling())
        --count;
    return count == 0;
}

bool IsInlineNode(RFNodeID id) {
    return IsOneOf(id, RFNodeID::None, RFNodeID::Text, Html::Q, Html::A, Html::Br, Html::Img, Html::Object, Html::B,
                   Html::I, Html::Tt, Html::Nobr, Html::Font, Html::Bdo) ||
           IsBetween(id, Html::Big, Html::Span) || id > RFNodeID::Xml;
}

// The elements that keep a div or span from being one cell.
bool IsStructure(RFNodeID id) {
    return IsOneOf(id, Html::Table, Html::Tr, Html::Div, Html::TBody, Html::THead, Html::Td, Html::Th, Html::Ul,
                   Html::Li, Html::P);
}

bool HasOnlyInlineChildren(const RFNode& node) {
    bool hasRowBreak = false;
    for (const RFNode& child : node.Children()) {
        if (IsStructure(child.Id()))
            return false;
        // The search goes on after a break, since structure further along rules the node out
        // wherever it stands.
        hasRowBreak = hasRowBreak || (child.Id() == Html::Br && IsRowBreak(child));
    }
    // A row break counts against the node only somewhere below a td: a span with "a", a br and "b"
    // passes in a plain div but not in a table cell. A node without children never passes.
    return node.HasChildren() && !(hasRowBreak && NearestAncestor(node, Html::Td));
}

bool IsStructuredSpan(const RFNode& node) {
    return node.Id() == Html::Span && !HasOnlyInlineChildren(node);
}

bool IsBlank(WStringView text) {
    return std::ranges::all_of(text, [](char16_t c) { return IsSpace(c) || c == kNoBreakSpace; });
}

}  // namespace

RFNode* NearestAncestor(const RFNode& node, RFNodeID id) {
    RFNode* ancestor = node.Parent();
    while (ancestor && ancestor->Id() != id)
        ancestor = ancestor->Parent();
    return ancestor;
}

void AddAncestors(NodeSet& set, const RFNode& node, const RFNode& root) {
    const RFNode* ancestor = node.Parent();
    // An ancestor already in the set ends the climb, because the call that added it went on to add
    // those above. This holds only while calls that share a set also share a root.
    while (ancestor && ancestor != &root && set.insert(ancestor).second)
        ancestor = ancestor->Parent();
}

bool IsTablePart(RFNodeID id) {
    return id == Html::Table || IsBetween(id, Html::THead, Html::Th);
}

bool IsForeign(RFNodeID id) {
    return id >= RFNodeID::Xml && id != RFNodeID::ChsDate;
}

bool IsTopLevelTable(const RFNode& table) {
    bool isInTablePart = false;
    for (const RFNode* ancestor = table.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // The nearest text box or table decides, so a table outside the text box is never reached.
        if (ancestor->Id() == Vml::TextBox)
            return true;
        if (ancestor->Id() == Html::Table)
            return false;
        isInTablePart = isInTablePart || IsTablePart(ancestor->Id());
    }
    // A table inside a stray row or cell, with no table around it, does not count as outermost
    // either.
    return !isInTablePart;
}

bool IsRowBreak(const RFNode& node) {
    const auto* br = node.Id() == Html::Br ? NodeCast<HtmlNode>(&node) : nullptr;
    if (!br)
        return true;
    // Either the attribute or the computed style is enough to keep the br in its cell.
    if (br->AttributeText(Attr::MsoDataPlacement) == u"same-cell")
        return false;
    return !br->GetStyle() || br->GetStyle()->GetMsoDataPlacement() != cssengine::DataPlacement::SameCell;
}

bool IsTextLevelNode(RFNodeID id) {
    return IsOneOf(id, RFNodeID::Text, Html::Q, Html::A, Html::Img, Html::Font, Html::Bdo) ||
           IsBetween(id, Html::B, Html::Tt) || IsBetween(id, Html::Big, Html::Span);
}

bool IsInlineContent(const RFNode& node) {
    const RFNodeID id = node.Id();
    if (id == Html::Span)
        return HasOnlyInlineChildren(node);
    return IsOneOf(id, RFNodeID::Text, Html::Caption, Html::A, Html::Img, Html::B, Html::I, Html::Font) ||
           IsBetween(id, Html::P, Html::H6);
}

bool IsBlock(RFNodeID id) {
    return IsOneOf(id, Html::Html, Html::NoScript, Html::Marquee, Html::Legend) ||
           IsBetween(id, Html::Body, Html::Center) || IsBetween(id, Html::Li, Html::Th);
}

bool HasBlockChild(const RFNode& cell) {
    for (const RFNode& child : cell.Children()) {
        const RFNodeID id = child.Id();
        // Only direct children are tested. A span without children also counts, because
        // HasOnlyInlineChildren is false for it.
        if (IsOneOf(id, Html::Br, Html::Caption, Html::Select, Html::QnIgnoreUrl, Section::SupportMisalignedColumns) ||
            IsBetween(id, Html::P, Html::Layer) || IsBetween(id, Html::NoLayer, Html::Li) ||
            IsBetween(id, Html::THead, Html::Th) || IsStructuredSpan(child))
            return true;
    }
    return false;
}

bool HoldsOnlyText(const RFNode& node) {
    for (const RFNode& child : node.Children()) {
        const RFNodeID id = child.Id();
        if (child.HasChildren() || (id != RFNodeID::Text && id != RFNodeID::Comment && id != RFNodeID::StyleRule))
            return false;
    }
    return true;
}

void DivChildren::Note(RFNodeID id, bool isInlineSpan) {
    // Structure is recorded before the early return below, so that a table counts even as the
    // fifth child.
    if (IsStructure(id) || (id == Html::Span && !isInlineSpan))
        hasStructure_ = true;
    // IsSimple only tells none, one and several apart, so counting ends at two.
    if (id == RFNodeID::Comment || nonComments_ == 2)
        return;
    if (++nonComments_ == 1) {
        sole_ = id;
        soleIsInlineSpan_ = isInlineSpan;
    }
}

std::optional<bool> DivChildren::IsSimple(bool fillsItsCell) const {
    // Whatever else it holds, structure keeps the div from being one cell.
    if (hasStructure_)
        return false;
    // The untold child may be structure, so even two known children do not settle the answer.
    if (hasUnknown_)
        return std::nullopt;
    if (nonComments_ == 2)
        return true;
    // The one child that is not a comment decides, or among comments alone the first, which is not inline.
    if (nonComments_ == 0)
        return false;
    if (sole_ == Html::Span)
        return soleIsInlineSpan_;
    // A cell that holds little else keeps the text for itself.
    return IsInlineNode(sole_) && !fillsItsCell;
}

bool IsSimpleDiv(const RFNode& div) {
    DivChildren children;
    for (const RFNode& child : div.Children())
        children.Note(child.Id(), child.Id() == Html::Span && HasOnlyInlineChildren(child));
    const RFNode* parent = div.Parent();
    // Comments count among the parent's children here, unlike in DivChildren.
    const bool fillsItsCell = parent && IsOneOf(parent->Id(), Html::Td, Html::Tr) && !HasAtLeastChildren(*parent, 3);
    // No child is noted as unknown here, so the answer is always present and the fallback does not
    // come into play.
    return children.IsSimple(fillsItsCell).value_or(false);
}

bool IsDrawingFallback(const RFNode& node) {
    return node.Id() == Html::Span && IgnoresExactly(node, MsoIgnore::VgLayout);
}

bool IsRemoved(const RFNode& node) {
    // BuildGtaTemplates registers the removing action for the two ids, so what is skipped as text
    // here also leaves the tree.
    return IsOneOf(node.Id(), Html::Select, Html::QnIgnoreUrl) || IsDrawingFallback(node);
}

bool IsDrawingLayoutTable(const HtmlNode& table) {
    // Only a table directly inside a span qualifies. The mark may then stand on the table, as
    // attribute or style, or on the span as an attribute.
    const auto* span = NodeCast<HtmlNode>(table.Parent());
    if (!span || span->Id() != Html::Span)
        return false;
    return table.AttributeText(Attr::MsoIgnore) == u"vglayout2" || IgnoresExactly(table, MsoIgnore::VgLayout2) ||
           span->AttributeText(Attr::MsoIgnore) == u"vglayout";
}

// Judges the node by itself: a hidden ancestor goes unnoticed. HasVisibleText covers that by not
// descending into nodes that fail this test.
bool CanShowText(const RFNode& node) {
    const RFNodeID id = node.Id();
    // A table that is laid out shows its text in cells of its own.
    if (IsOneOf(id, RFNodeID::Comment, RFNodeID::StyleRule, Html::Table, Html::NoEmbed, Html::IFrame, Html::NoFrames,
                Html::Comment, Html::Rt, Html::Rp) ||
        IsBetween(id, Html::Head, Html::Sever) || IsForeign(id) || IsRemoved(node))
        return false;
    const cssengine::Attribute* style = StyleOf(node);
    return !style || style->GetDisplay() != cssengine::Display::None;
}

// Goes depth first and stops at the first text that is not blank. A cell that holds nothing but a
// nested table gives false.
bool HasVisibleText(const RFNode& node) {
    if (node.Id() == RFNodeID::Text) {
        const auto* text = NodeCast<RFTextNode>(&node);
        return text && !IsBlank(text->GetText());
    }
    if (!CanShowText(node))
        return false;
    for (const RFNode& child : node.Children()) {
        if (HasVisibleText(child))
            return true;
    }
    return false;
}

}  // namespace layout
