/*
 * Collects the pictures and drawings under a node into the lists of a sheet, all at the position
 * that the caller gives. One walk in document order sends img elements to the picture list and
 * copies of drawing elements to the shape list, where groups become nested lists. Handled elements
 * are marked as consumed in the page's tree, so the body action's later walk over the whole body
 * does not add them again at the corner.
 */
#include "import/actions/spreadsheet/body/cell_drawings.h"

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/dom/text_node.h"

namespace spreadsheet {
namespace {

void ImportImage(CellPosition position, HtmlNode& img, SsSheet& sheet) {
    if (IsConsumed(img))
        return;
    SsImg& picture = sheet.pictures.emplace_back();
    picture.row = position.row;
    picture.column = position.column;
    picture.source = img.AttributeText(Attr::Src);
    // The flags keep a missing size apart from a size of 0.
    picture.hasWidth = img.GetAttribute(Attr::Width) != nullptr;
    picture.width = Saturate<int32_t>(_wtof(img.AttributeText(Attr::Width)));
    picture.hasHeight = img.GetAttribute(Attr::Height) != nullptr;
    picture.height = Saturate<int32_t>(_wtof(img.AttributeText(Attr::Height)));
    if (const HtmlNode* parent = NodeCast<HtmlNode>(img.Parent())) {
        picture.left = _wtoi(parent->AttributeText(Attr::MarginLeft));
        picture.top = _wtoi(parent->AttributeText(Attr::MarginTop));
    }
    MarkConsumed(img);
}

void ImportImages(CellPosition position, RFNode& content, SsSheet& sheet) {
    for (RFNode* node = &content; node; node = node->NextInTree(&content)) {
        if (node->Id() == Html::Img)
            ImportImage(position, Expect<HtmlNode>(node), sheet);
    }
}

RefPtr<HtmlNode> CopyDrawingSubtree(const HtmlNode& source) {
    RefPtr<HtmlNode> copy = MakeRef<HtmlNode>(source.Id());
    copy->ReserveAttributes(source.Attributes().size());
    for (const HtmlAttr& attribute : source.Attributes())
        copy->SetAttribute(attribute.id, attribute.value, true);
    // AddShape looks at the copy to set `noStyle`, so the style must come along.
    copy->SetStyle(source.GetStyle());
    for (const RFNode& child : source.Children()) {
        if (const HtmlNode* element = NodeCast<HtmlNode>(&child))
            copy->AppendChild(CopyDrawingSubtree(*element).Get());
        else if (child.Id() == RFNodeID::Text)
            copy->AppendNew<RFTextNode>(NodeCast<RFTextNode>(&child)->GetText());
    }
    return copy;
}

void AddShape(CellPosition position, HtmlNode& element, VmlShapeList& shapes, ShapeTypeIndex& types);

// The members are parts of the group's copy, and need none of their own.
void AddGroupMembers(CellPosition position, const RFNode& parent, VmlShapeList& members, ShapeTypeIndex& types) {
    for (RFNode& child : parent.Children()) {
        // Elements that only wrap members are searched through but leave no entry, and a nested
        // group gets its own list through AddShape.
        if (IsDrawingElement(child.Id()))
            AddShape(position, Expect<HtmlNode>(&child), members, types);
        else
            AddGroupMembers(position, child, members, types);
    }
}

void AddShape(CellPosition position, HtmlNode& element, VmlShapeList& shapes, ShapeTypeIndex& types) {
    // A shape type is only registered for lookup and gets no entry in the list.
    if (element.Id() == Vml::ShapeType)
        return types.Add(element.AttributeText(Attr::Id), &element);

    const bool isShape = element.Id() == Vml::Shape;
    VmlShapeEntry& entry = shapes.Add(isShape ? element.AttributeText(Attr::Id) : WStringView());
    entry.row = position.row;
    entry.column = position.column;
    entry.element = &element;
    entry.noStyle = element.GetStyle() == nullptr;
    // The lookup runs at once and sees the types registered up to here; a type of "#t1" is sought
    // as "t1".
    if (isShape)
        entry.shapeTypeElement = types.Find(ReferencedId(element.AttributeText(Attr::Type)));
    if (element.Id() == Vml::Group && element.HasChildren()) {
        entry.children = std::make_unique<VmlShapeList>(&entry);
        AddGroupMembers(position, element, *entry.children, types);
    }
}

void ImportShape(CellPosition position, HtmlNode& element, SsSheet& sheet) {
    if (IsConsumed(element))
        return;
    // Copied before the marks below are set, so that they do not get into the copy.
    AddShape(position, *CopyDrawingSubtree(element), sheet.vmlShapes, sheet.shapeTypes);
    // A text box may hold pictures of its own.
    ImportImages(position, element, sheet);
    MarkConsumed(element);
}

}  // namespace

bool IsDrawingElement(RFNodeID id) {
    // Counts on the order in which the Xl ids are declared: whatever lies from MoveWithCells to
    // Walls, both included, is taken as a drawing element.
    return IsVmlElement(id) || (id >= Xl::MoveWithCells && id <= Xl::Walls);
}

void ImportDrawings(CellPosition position, RFNode& content, SsSheet& sheet) {
    for (RFNode* node = &content; node;) {
        if (IsDrawingElement(node->Id())) {
            ImportShape(position, Expect<HtmlNode>(node), sheet);
            // The copy already holds the whole subtree and its pictures went in with it, so going
            // inside would add nested shapes again on their own.
            node = node->NextAfterSubtree(&content);
            continue;
        }
        if (node->Id() == Html::Img)
            ImportImage(position, Expect<HtmlNode>(node), sheet);
        node = node->NextInTree(&content);
    }
}

}  // namespace spreadsheet
