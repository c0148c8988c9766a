/*
 * Writes the drawing layer of a sheet as JSON: its tree of shapes, the background shape and the
 * connector rules. WriteDrawings starts the work, and WriteShapes and WriteShapeFields call each
 * other to go down the tree, so the JSON is nested as the shapes are. The palette travels along
 * for the fonts of the texts. Connector rules name shapes by handle, the number that each shape
 * writes as "id", and a reader can join the two by it.
 */
#include "host/drawing/drawing_json.h"

#include "host/chart/chart_json.h"
#include "host/drawing/drawing_layer.h"
#include "host/drawing/property_json.h"
#include "host/formula/reference_text.h"
#include "host/json/format_json.h"

namespace host {
namespace {

using ov::ShapeKind;

// The words are found by position, so their order has to match the values of the enum.
constexpr const char* kPlacements[] = {"default", "move and size with cells", "size with cells"};

// The preset outlines as far as they have everyday names; the others are shown by number.
constexpr const char* kOutlines[] = {"custom",         "rectangle",     "rounded rectangle",
                                     "oval",           "diamond",       "triangle",
                                     "right triangle", "parallelogram", "trapezoid",
                                     "hexagon",        "octagon",       "cross",
                                     "star",           "arrow",         "thick arrow",
                                     "pentagon arrow", "cube",          "balloon",
                                     "seal",           "arc",           "line"};

struct Outline {
    ShapeKind kind;
    const char* word;
};

// Found by kind and not by position, unlike kOutlines. WriteKind looks here first.
constexpr Outline kFurtherOutlines[] = {
    {ShapeKind::StraightConnector, "straight connector"},
    {ShapeKind::ElbowConnector, "elbow connector"},
    {ShapeKind::CurvedConnector, "curved connector"},
    {ShapeKind::PictureFrame, "picture frame"},
    {ShapeKind::PlainText, "plain text"},
    {ShapeKind::TextBox, "text box"},
};

// The order of the tests matters: content makes a shape a chart whatever its kind says, and a
// group is named before pictures are considered.
const char* KindWord(const Shape& shape) {
    if (shape.Data().content)
        return "chart";
    if (shape.Data().kind == ShapeKind::Group)
        return "group";
    return shape.Picture() ? "picture" : "shape";
}

void WriteKind(JsonWriter& json, const Shape& shape) {
    const ShapeKind kind = shape.Data().kind;
    json.Field("kind", KindWord(shape));
    // A text box gets the kind "shape" and the type "text box". Groups and charts get no type, as
    // their kind already says it all.
    const auto further = std::ranges::find(kFurtherOutlines, kind, &Outline::kind);
    if (further != std::end(kFurtherOutlines))
        json.Field("type", further->word);
    else if (kind != ShapeKind::Group && kind != ShapeKind::Chart)
        json.Keyword("type", kind, kOutlines);
}

void WriteCorner(JsonWriter& json, std::string_view key, const ov::CellCorner& corner) {
    json.Object(key, [&] {
        json.Field("cell", CellName(corner.row, corner.column));
        json.Points("x", corner.offsetX);
        json.Points("y", corner.offsetY);
    });
}

void WriteAnchor(JsonWriter& json, const ShapeFrame& frame) {
    json.Object("anchor", [&] {
        // A frame is placed either by two cells or by a rectangle. Placement tells how a shape
        // follows its cells, so it is written in the first case only.
        if (const std::optional<CellAnchor>& cells = frame.Cells()) {
            WriteCorner(json, "from", cells->from);
            WriteCorner(json, "to", cells->to);
            json.KeywordUnless("placement", cells->placement, ov::ShapePlacement::Default, kPlacements);
        } else {
            WriteRectangle(json, "rectangle", frame.Rectangle());
        }
        // Shapes are normally locked and printed, so these fields appear only when false, and a
        // reader must take a missing one as true.
        json.FieldUnless("locked", frame.IsLocked(), true);
        json.FieldUnless("printed", frame.IsPrinted(), true);
    });
}

void WriteText(JsonWriter& json, const TextBox::Data& box, const Palette& palette) {
    json.Field("text", std::u16string_view(box.text));
    json.Object("text_box", [&] {
        // The font is optional and must be tested before it is used; the runs are written with or
        // without it.
        if (box.font)
            WriteFont(json, *box.font, palette);
        WriteRuns(json, box.runs, palette);
        json.Keyword("horizontal", box.horizontalAlignment, kHAligns);
        json.Keyword("vertical", box.verticalAlignment, kVAligns);
        json.KeywordUnless("direction", box.direction, ov::ReadingOrder::Context, kReadingOrders);
        json.FieldUnless("rotation", box.rotation, 0);
        json.Flag("wrap_style_set", box.wrapStyleSet);
        json.Flag("auto_fit", box.autoFit);
        json.Flag("flows", box.flows);
    });
}

void WriteDiagram(JsonWriter& json, const Diagram& diagram) {
    json.Object("diagram", [&] {
        json.Field("type", diagram.kind);
        json.Field("style", diagram.style);
        json.Field("scale_x", diagram.scaleX);
        json.Field("scale_y", diagram.scaleY);
        json.Flag("auto_layout", diagram.autoLayout);
        json.List("links", diagram.links, [&](const Diagram::Link& link) {
            json.Object([&] {
                json.Field("from", link.from);
                json.Field("to", link.to);
                json.FieldUnless("connector", link.connector, 0);
            });
        });
    });
}

// Declared ahead because WriteShapes needs it and it needs WriteShapes.
void WriteShapeFields(JsonWriter& json, const Shape& shape, const Palette& palette);

// Each entry is dereferenced without a test, so the list must not hold a null.
void WriteShapes(JsonWriter& json, std::string_view key, std::span<const KComPtr<Shape>> shapes,
                 const Palette& palette) {
    json.List(key, shapes, [&](const KComPtr<Shape>& shape) {
        json.Object([&] { WriteShapeFields(json, *shape, palette); }, JsonLayout::Lines);
    });
}

void WriteShapeFields(JsonWriter& json, const Shape& shape, const Palette& palette) {
    const ShapeData& data = shape.Data();
    WriteKind(json, shape);
    json.Field("id", data.handle);
    if (data.frame)
        WriteAnchor(json, *data.frame);
    json.FieldUnless("layer", data.layer, 0);
    json.Flag("flip_horizontal", data.flipHorizontal);
    json.Flag("flip_vertical", data.flipVertical);
    json.Flag("connector", data.isConnector);
    json.Flag("is_child", data.isChild);
    json.Flag("diagram_node", data.isDiagramNode);
    WriteShapeProperties(json, shape);
    // The text belongs to the frame, so a shape without a frame has neither an anchor nor a text.
    if (const TextBox* box = data.frame ? data.frame->Text() : nullptr)
        WriteText(json, box->Get(), palette);
    // Every shape carries a Diagram. One equal to a fresh Diagram means that there is none to
    // write.
    if (data.diagram != Diagram())
        WriteDiagram(json, data.diagram);
    if (data.kind == ShapeKind::Group)
        WriteRectangle(json, "group_space", data.childRect);
    // Called for shapes of every kind, so the pointer is null for one without content.
    WriteChartJson(json, data.content.Get());
    // The descent ends at shapes without children. It relies on the tree having no loops: a shape
    // among its own descendants would be written without end.
    WriteShapes(json, "children", data.children, palette);
}

// Handles count from 1, so 0 means that this end is attached to nothing, and its site is then left
// out too.
void WriteConnection(JsonWriter& json, std::string_view key, uint32_t shape, int32_t site) {
    if (shape == 0)
        return;
    json.Object(key, [&] {
        json.Field("shape", shape);
        json.Field("site", site);
    });
}

}  // namespace

void WriteDrawings(JsonWriter& json, const Sheet& sheet) {
    const DrawingLayer* layer = DrawingLayer::Of(sheet);
    // A sheet without a layer gets none of the fields, not even empty lists.
    if (!layer)
        return;
    const Palette& palette = sheet.Book().Data().palette;
    WriteShapes(json, "shapes", layer->Shapes(), palette);
    // The background gets its properties alone, without kind, id or anchor.
    if (const Shape* background = layer->Background())
        json.Object(
            "background_shape", [&] { WriteShapeProperties(json, *background); }, JsonLayout::Lines);
    // A rule for connector 5 that starts at site 1 of shape 2 and has end shape 0 gives
    // "connector": 5 and a "start" with shape 2 and site 1, but no "end".
    json.List("connectors", layer->Connectors(), [&](const ConnectorHandles& rule) {
        json.Object([&] {
            json.Field("connector", rule.connectorHandle);
            WriteConnection(json, "start", rule.startShapeHandle, rule.startSite);
            WriteConnection(json, "end", rule.endShapeHandle, rule.endSite);
        });
    });
}

}  // namespace host
