/*
 * Checks the node tree of the HTML import: links between siblings, ownership when parents die,
 * casts between node classes and the attribute lists of elements. Parents keep their children
 * alive and a RefPtr keeps a node alive without its parent, so many tests hold one node while the
 * rest of the tree goes. The later tests cover lists that are read or shared without copying,
 * where a change on one side must not show on the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "base/names/name_tables.h"
#include "import/dom/document.h"
#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"
#include "ovhtmrw/exceptions.h"

namespace {

TEST(Node, ChildrenMoveBetweenParents) {
    const auto row = MakeRef<HtmlNode>(Html::Tr), other = MakeRef<HtmlNode>(Html::Tr);
    HtmlTD& first = row->AppendNew<HtmlTD>();
    RFTextNode& text = row->AppendNew<RFTextNode>(u"a");
    HtmlTD& second = row->AppendNew<HtmlTD>();
    // The index counts matching elements only, so the text between the two cells is skipped.
    EXPECT_EQ(row->FindChild(Html::Td, 1), &second);
    EXPECT_EQ(row->FindChild(Html::Td, 2), nullptr);
    EXPECT_THROW(other->RemoveChild(&text), vy_exception);

    // Appending a node that already has a parent moves it: the text leaves row, and the two cells
    // become direct neighbours.
    other->AppendChild(&text);
    EXPECT_EQ(NodeText(other.Get()), u"a");
    EXPECT_EQ(first.NextSibling(), &second);
    row->InsertBefore(&second, &first);
    EXPECT_EQ(row->FirstChild(), &second);
    EXPECT_EQ(row->LastChild(), &first);
}

// The names of the children from first to last, checked against the walk from last to first.
std::string ChildNames(const RFNode& parent) {
    std::string forward, backward;
    for (const RFNode& child : parent.Children())
        forward += static_cast<char>(NodeCast<RFTextNode>(&child)->GetText().View()[0]);
    for (const RFNode* child = parent.LastChild(); child; child = child->PreviousSibling())
        backward.insert(backward.begin(), static_cast<char>(NodeCast<RFTextNode>(child)->GetText().View()[0]));
    // The second walk puts each name in front, so both strings agree only if the next and previous
    // links describe the same order.
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(parent.FirstChild() == nullptr, forward.empty());
    return forward;
}

TEST(Node, SiblingsReadTheSameBothWays) {
    const auto parent = MakeRef<HtmlNode>(Html::Div);
    // These references keep removed nodes alive, so that a later step can insert them again.
    std::map<char, RefPtr<RFTextNode>> nodes;
    for (const char name : std::string("abcdef"))
        nodes[name] = MakeRef<RFTextNode>(WString(1, name));
    const auto insert = [&](char name, char before) {
        // A null position appends at the end.
        parent->InsertBefore(nodes[name].Get(), before ? nodes[before].Get() : nullptr);
    };
    // The unused second parameter gives both lambdas the signature that Step stores.
    const auto remove = [&](char name, char) { parent->RemoveChild(nodes[name].Get()); };
    struct Step {
        std::function<void(char, char)> action;
        char name, before;
        std::string expected;
    };
    // Each step starts from the result of the one before. Inserting a node that is already a child
    // moves it: b in badc goes to the end and gives adcb, then c goes before a and gives cadb.
    const Step steps[] = {
        {insert, 'a', 0, "a"},     {insert, 'b', 'a', "ba"},   {insert, 'c', 0, "bac"},  {insert, 'd', 'c', "badc"},
        {insert, 'b', 0, "adcb"},  {insert, 'c', 'a', "cadb"}, {remove, 'c', 0, "adb"},  {remove, 'b', 0, "ad"},
        {insert, 'e', 'd', "aed"}, {remove, 'e', 0, "ad"},     {remove, 'a', 0, "d"},    {remove, 'd', 0, ""},
        {insert, 'f', 0, "f"},     {insert, 'a', 'f', "af"},   {insert, 'f', 'a', "fa"},
    };
    for (const Step& step : steps) {
        step.action(step.name, step.before);
        EXPECT_EQ(ChildNames(*parent), step.expected) << step.name;
    }
    // c was taken out in the seventh step and never put back, so it must hold no link to the
    // parent or its former siblings.
    EXPECT_EQ(nodes['c']->Parent(), nullptr);
    EXPECT_EQ(nodes['c']->PreviousSibling(), nullptr);
}

TEST(Node, ADyingChildLeavesItsChildrenAmongItsSiblings) {
    RefPtr<RFNode> root = MakeRef<HtmlNode>(Html::Div);
    RFNode& first = root->AppendNew<HtmlNode>(Html::Div);
    root->AppendNew<RFTextNode>(u"z");
    for (const char16_t* text : {u"a", u"b", u"c"})
        first.AppendNew<RFTextNode>(text);
    // The middle child is held because it has a neighbour on either side; links left to a or c
    // would point to destroyed nodes.
    const RefPtr<RFNode> held = first.FirstChild()->NextSibling();
    root.Reset();
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_EQ(held->PreviousSibling(), nullptr);
    EXPECT_EQ(held->NextSibling(), nullptr);
}

TEST(Node, ADeepTreeDiesWithoutRecursionAndSparesWhatIsHeld) {
    RefPtr<RFNode> root = MakeRef<RFDocument>();
    RFNode* node = root.Get();
    // At this depth, a destructor that called itself for each level could exhaust the call stack.
    for (int depth = 0; depth < 300'000; ++depth)
        node = &node->AppendNew<HtmlNode>(Html::Div);
    // Holding the parent of the deepest node also keeps that node alive, so the raw pointer is
    // still valid after the reset. The held part loses its parent but keeps its own child.
    const RefPtr<RFNode> held = node->Parent();
    root.Reset();
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_EQ(held->FirstChild(), node);
}

TEST(HtmlNode, OnlyBordersRepeat) {
    const auto cell = MakeRef<HtmlTD>();
    for (const char16_t* value : {u"-2", u"3"}) {
        for (const char16_t* name : {u"border-left", u"STYLE", u"no-such-name"})
            cell->SetAttributeByName(name, value);
    }
    // Two rounds of three names leave three attributes: border-left twice, style once with its
    // last value, and nothing for the unknown name.
    EXPECT_EQ(cell->Attributes().size(), 3U);
    EXPECT_EQ(cell->AttributeText(Attr::Style), u"3");
    cell->SetAttribute(Attr::RowSpan, u"-2");
    cell->SetAttribute(Attr::ColSpan, u"3");
    // A row span of -2 is raised to 1, while the column span of 3 is taken as it is.
    EXPECT_EQ(std::pair(cell->rowSpan, cell->colSpan), std::pair(1, 3));
}

TEST(HtmlNode, AttributesKeepTheirOrderAndTextsAsTheyGrowAndGo) {
    const auto cell = MakeRef<HtmlTD>();
    const auto ids = [&] {
        std::vector<std::pair<Attr, WString>> seen;
        for (const HtmlAttr& attribute : cell->Attributes())
            seen.emplace_back(attribute.id, WString(attribute.value.View()));
        return seen;
    };
    EXPECT_TRUE(cell->Attributes().empty());
    // Removing from an empty list must do nothing.
    cell->RemoveAttribute(Attr::Style);
    // Room for two is too little for the six that follow, so the list has to grow with its texts
    // intact.
    cell->ReserveAttributes(2);
    for (const char16_t* name : {u"border-left", u"style", u"border-left", u"align", u"height", u"width"})
        cell->SetAttributeByName(name, WString(name) + u"!");
    cell->SetAttribute(Attr::Style, u"x");
    // A reservation below the current size must not drop attributes.
    cell->ReserveAttributes(1);
    EXPECT_EQ(cell->Attributes().size(), 6U);
    // Both border-left entries go in one call, and the four others close up in their old order.
    cell->RemoveAttribute(Attr::BorderLeft);
    cell->ReserveAttributes(20);
    const std::vector<std::pair<Attr, WString>> expected = {
        {Attr::Style, u"x"}, {Attr::Align, u"align!"}, {Attr::Height, u"height!"}, {Attr::Width, u"width!"}};
    EXPECT_EQ(ids(), expected);
    cell->RemoveAttribute(Attr::Width);
    cell->SetAttribute(Attr::ColSpan, u"2");
    EXPECT_EQ(cell->AttributeText(Attr::ColSpan), u"2");
    EXPECT_EQ(cell->colSpan, 2);
    EXPECT_EQ(cell->Attributes().size(), 4U);
}

TEST(HtmlNode, TheRootElementGivesThePageItsLanguage) {
    const auto document = MakeRef<RFDocument>();
    HtmlNode& html = document->AppendNew<HtmlDocument>();
    // The document keeps its language between steps: the tag d leaves French in place, and FR then
    // sets it to None.
    const std::pair<const char16_t*, Language> steps[] = {
        {u"fr-CA", Language::French}, {u"d", Language::French}, {u"FR", Language::None}};
    for (const auto& [tag, language] : steps) {
        html.SetAttribute(Attr::Lang, tag);
        EXPECT_EQ(document->language, language);
    }
}

// The cast by exact class, by a final class and by the element hook answer as a dynamic_cast would.
TEST(Node, CastKnowsEachClass) {
    const auto td = MakeRef<HtmlTD>();
    const auto th = MakeRef<HtmlTH>();
    const auto text = MakeRef<RFTextNode>(u"a");
    const auto comment = MakeRef<RFCommentNode>(u"b");
    EXPECT_EQ(NodeCast<HtmlNode>(td.Get()), td.Get());
    EXPECT_EQ(NodeCast<HtmlNode>(th.Get()), th.Get());
    // HtmlTH derives from HtmlTD, so this cast succeeds while the reverse one below gives null; a
    // comment likewise counts as a text node.
    EXPECT_EQ(NodeCast<HtmlTD>(th.Get()), th.Get());
    EXPECT_EQ(NodeCast<HtmlNode>(text.Get()), nullptr);
    EXPECT_EQ(NodeCast<HtmlTH>(td.Get()), nullptr);
    EXPECT_EQ(NodeCast<HtmlDocument>(td.Get()), nullptr);
    EXPECT_EQ(NodeCast<RFTextNode>(comment.Get()), comment.Get());
    EXPECT_EQ(NodeCast<RFCommentNode>(text.Get()), nullptr);
    EXPECT_EQ(NodeCast<HtmlNode>(static_cast<RFNode*>(nullptr)), nullptr);
}

// Ids and values of the attributes, in order.
std::u16string Listed(std::span<const HtmlAttr> attributes) {
    std::u16string listed;
    for (const HtmlAttr& attribute : attributes)
        listed.append(GetAttributeName(attribute.id)).append(u"=").append(attribute.value.View()).append(u";");
    return listed;
}

// A style rule that reads its cell's attributes shows the ones that fill a style slot, as copies would, and keeps
// them as they were when the cell's change, when it moves to another element, and when its own change.
TEST(Node, StyleRuleReadsItsCellUntilEitherChanges) {
    const auto row = MakeRef<HtmlNode>(Html::Tr);
    HtmlTD& cell = row->AppendNew<HtmlTD>();
    cell.SetAttribute(Attr::Class, u"xl24", true);
    cell.SetAttribute(Attr::Align, u"right", true);
    cell.SetAttribute(Attr::BorderLeft, u"1px", true);
    cell.SetAttribute(Attr::BorderLeft, u"2px", true);
    HtmlNode& rule = cell.AppendNew<HtmlNode>(RFNodeID::StyleRule);
    rule.ReadSlotsOfParent();
    EXPECT_TRUE(rule.HasAttributeList());
    // The count is four because this view takes in the cell's whole list, class included.
    // Attributes() below leaves class out, as it fills no style slot.
    EXPECT_EQ(rule.AttributesWithSlots().size(), 4u);

    // The rule was still reading this list, so it must get its copy before the value changes: the
    // cell then says left and the rule still right.
    cell.SetAttribute(Attr::Align, u"left");
    EXPECT_EQ(cell.AttributeText(Attr::Align), u"left");
    const std::u16string copied = Listed(rule.Attributes());
    EXPECT_EQ(copied, u"align=right;border-left=1px;border-left=2px;");

    // Asking for the attributes takes the copies too, and moving keeps them.
    HtmlTD& other = row->AppendNew<HtmlTD>();
    HtmlNode& moved = other.AppendNew<HtmlNode>(RFNodeID::StyleRule);
    other.SetAttribute(Attr::Height, u"17", true);
    moved.ReadSlotsOfParent();
    // The rule now sits under a cell with other attributes, yet it keeps the height read from its
    // first parent, even after that parent drops it.
    cell.AppendChild(&moved);
    other.RemoveAttribute(Attr::Height);
    EXPECT_EQ(Listed(moved.Attributes()), u"height=17;");

    // A cell without slot attributes gives a rule without an attribute list, as an empty copy would be.
    HtmlTD& plain = row->AppendNew<HtmlTD>();
    plain.SetAttribute(Attr::Class, u"xl25", true);
    HtmlNode& empty = plain.AppendNew<HtmlNode>(RFNodeID::StyleRule);
    empty.ReadSlotsOfParent();
    EXPECT_FALSE(empty.HasAttributeList());
    // The rule starts a list of its own here; the cell it read from must not gain the alignment.
    empty.SetAttribute(Attr::Align, u"center");
    EXPECT_EQ(Listed(empty.Attributes()), u"align=center;");
    EXPECT_EQ(Listed(plain.Attributes()), u"class=xl25;");
}

// Elements that share one list of attributes each copy it before theirs change, and a list outlives the element that
// made it; a rule that reads a shared list keeps what it read.
TEST(Node, SharedAttributesAreCopiedBeforeAChange) {
    const auto row = MakeRef<HtmlNode>(Html::Tr);
    HtmlTD& first = row->AppendNew<HtmlTD>();
    first.SetAttribute(Attr::Class, u"xl24", true);
    first.SetAttribute(Attr::Align, u"right", true);
    auto second = MakeRef<HtmlTD>();
    second->SetAttribute(Attr::Class, u"xl24", true);
    second->SetAttribute(Attr::Align, u"right", true);
    // Both cells hold equal lists at this point, so sharing changes no value that can be read. The
    // equal data pointers below show that one list now serves both.
    second->ShareAttributesOf(first);
    EXPECT_EQ(second->Attributes().data(), first.Attributes().data());
    HtmlNode& rule = second->AppendNew<HtmlNode>(RFNodeID::StyleRule);
    rule.ReadSlotsOfParent();

    // The change gives first a list of its own, and second keeps the old one with align=right.
    first.SetAttribute(Attr::Align, u"left");
    EXPECT_EQ(Listed(first.Attributes()), u"class=xl24;align=left;");
    EXPECT_EQ(Listed(second->Attributes()), u"class=xl24;align=right;");

    const auto third = MakeRef<HtmlTD>();
    third->SetAttribute(Attr::Class, u"xl24", true);
    third->SetAttribute(Attr::Align, u"right", true);
    third->ShareAttributesOf(*second);
    // second shares its list with third and is read by the rule, so the removal has to spare both:
    // third still has its class, and the rule its alignment.
    second->RemoveAttribute(Attr::Class);
    EXPECT_EQ(Listed(rule.Attributes()), u"align=right;");
    EXPECT_EQ(Listed(second->Attributes()), u"align=right;");
    // This also releases the rule, a child of second, so the reference to it must not be used from
    // here on. The list itself lives on through third.
    second.Reset();
    EXPECT_EQ(Listed(third->Attributes()), u"class=xl24;align=right;");
    EXPECT_EQ(third->AttributeText(Attr::Align), u"right");
}

}  // namespace
