/*
 * Works out what kind of shape an element is, its box in twips and the cells under that box, and
 * writes them into the shape's attribute sets. ImportShapeAnchor leads: it settles the kind and
 * the number, then has Place build the box from the cell, margins, style, line ends, group origin,
 * chart and points, each step moving or replacing what the one before left. An outsized box is
 * shrunk before its corners are turned into cells. The counter and the id map in the drawing state
 * carry the shape numbers on to the connector rules.
 */
#include "import/drawing/vml/anchor.h"

#include <cstdlib>

#include "base/values/numbers.h"
#include "css/attribute.h"
#include "import/dom/text_node.h"
#include "import/drawing/vml/path.h"
#include "import/drawing/vml/vml_helper.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {
namespace {

using ov::ShapeKind;
using ov::ShapePoint;

// The side of a shape that gives no size.
constexpr int32_t kUnsizedTwips = 100;
// A saved sheet is a table whose every empty cell costs an element, so a shape that covered more would make its book
// one that cannot be saved.
constexpr int64_t kMostCoveredCells = 250'000;

// A value of any kind but Length counts as 0 twips. PlaceByStyle writes such a 0 over the default
// side of 100.
int32_t TwipsOf(const cssengine::Length& length) {
    return length.kind == CssLengthKind::Length ? VmlLengthToTwips({length.unit, length.number}) : 0;
}

void MoveBy(Box& box, int32_t x, int32_t y) {
    box.x = SaturatingAdd(box.x, x);
    box.y = SaturatingAdd(box.y, y);
}

Box BoxAtCell(const VmlShapeEntry& entry, SheetMetrics& metrics) {
    return {metrics.SumColumnWidths(entry.column), metrics.SumRowHeights(entry.row), kUnsizedTwips, kUnsizedTwips};
}

// Margins count from where the box is; `left` and `top` from the sheet's corner.
void PlaceByStyle(Box& box, const cssengine::Attribute& style) {
    MoveBy(box, TwipsOf(style.GetMarginLeft()), TwipsOf(style.GetMarginTop()));
    box.width = TwipsOf(style.GetWidth());
    box.height = TwipsOf(style.GetHeight());
    // An explicit `left` replaces the cell and the margin together. With the cell at 960 and a
    // margin of 200, x is 1160; a `left` of 300 then makes it 300.
    if (style.GetLeft().unit != units_type::Invalid)
        box.x = TwipsOf(style.GetLeft());
    if (style.GetTop().unit != units_type::Invalid)
        box.y = TwipsOf(style.GetTop());
}

// An outline's own coordinates count from the shape's place, but those of a member stand alone.
void StartAt(Box& box, int32_t x, int32_t y, const VmlShape& shape) {
    // With the box at 960 and an outline that starts at 300, a free shape ends up at 1260 and a
    // group member at 300.
    if (shape.entry.inGroup)
        box.x = box.y = 0;
    MoveBy(box, x, y);
}

void PlaceByEnds(Box& box, const VmlShape& shape) {
    ShapePoint from;
    if (const auto text = AttributeOf(&shape.element, Attr::From)) {
        ParseVectorToTwip(*text, from.x, from.y);
        StartAt(box, from.x, from.y, shape);
    }
    if (const auto text = AttributeOf(&shape.element, Attr::To)) {
        ShapePoint to;
        ParseVectorToTwip(*text, to.x, to.y);
        // The size keeps its sign: a line from 500 to 200 gets a width of -300, which CoveredCells
        // allows for.
        box.width = SaturatingSubtract(to.x, from.x);
        box.height = SaturatingSubtract(to.y, from.y);
    }
}

void PlaceByPoints(Box& box, VmlShape& shape) {
    const WStringView points = shape.element.AttributeText(Attr::Points);
    if (!StartsLikeNumber(points))
        return;
    // The size handed down from the surroundings is the default, and the shape's own attribute
    // takes its place.
    CoordSize size = shape.coordSize;
    if (const auto text = AttributeOf(&shape.element, Attr::CoordSize))
        ParseVector(*text, size.width, size.height);
    Polyline line = ParsePolylinePoints(points, size.width, size.height);
    // Without points the box keeps the size found earlier.
    if (!line.points.empty()) {
        box.width = line.width;
        box.height = line.height;
    }
    StartAt(box, line.left, line.top, shape);
    // The points are moved out last, after the tests and the box have used the line. They stay on
    // the shape for the importers that run after the anchor.
    shape.polylinePoints = std::move(line.points);
}

bool IsFullPageChart(const HtmlNode* chart) {
    return EqualsNoCase(NodeText(ChildOf(ChildOf(chart, Xl::PageSetup), Xl::ChartSize)), u"fullpage");
}

// A chart without a shape around it gives its own box: in twips when it fills a page, else in points.
void PlaceByChart(Box& box, const HtmlNode* chart) {
    static constexpr std::pair<RFNodeID, int32_t Box::*> kSides[] = {
        {Xl::Left, &Box::x}, {Xl::Top, &Box::y}, {Xl::Width, &Box::width}, {Xl::Height, &Box::height}};
    // A width of 300 means 300 twips for a chart that fills a page, and 300 × 20 = 6000 twips
    // otherwise.
    const int32_t twipsPerUnit = IsFullPageChart(chart) ? 1 : kTwipsPerPoint;
    for (const auto& [id, side] : kSides) {
        // A side that the chart does not give keeps the value from the earlier steps. Large
        // numbers saturate, both when converted and when multiplied.
        if (const HtmlNode* value = ChildOf(chart, id))
            box.*side = SaturatingMultiply(Saturate<int32_t>(_wtof(NodeText(value))), twipsPerUnit);
    }
}

// Either source is enough: the element's own attribute, or its style when it has one.
bool IsAbsolute(const HtmlNode& element) {
    const cssengine::Attribute* style = element.GetStyle();
    return EqualsNoCase(element.AttributeText(Attr::Position), u"absolute") ||
           (style && style->GetPosition() == cssengine::Position::Absolute);
}

Box Place(VmlShape& shape, SheetMetrics& metrics, std::optional<ShapePoint> groupOrigin) {
    const HtmlNode& element = shape.element;
    const auto margin = [&element](Attr id) { return VmlLengthToTwips(ParseVmlLength(element.AttributeText(id))); };

    Box box = BoxAtCell(shape.entry, metrics);
    // These margins come from attributes of the element and add to those of the style, which
    // PlaceByStyle applies next.
    MoveBy(box, margin(Attr::MarginLeft), margin(Attr::MarginTop));
    if (const cssengine::Attribute* style = element.GetStyle())
        PlaceByStyle(box, *style);
    PlaceByEnds(box, shape);
    // Only an absolutely placed member is measured from the sheet's corner and needs the group's
    // origin taken off: x 1500 in a group at 1000 becomes 500. This must follow the style, whose
    // `left` would overwrite the result.
    if (groupOrigin && IsAbsolute(element)) {
        box.x = SaturatingSubtract(box.x, groupOrigin->x);
        box.y = SaturatingSubtract(box.y, groupOrigin->y);
    }
    if (shape.context.isChartShape && element.Id() == Xl::WebChart)
        PlaceByChart(box, ChildOf(&element, Xl::Chart));
    // Points come last, because for a shape outside a group their offset is added to the place
    // that the steps above have settled.
    PlaceByPoints(box, shape);
    return box;
}

void ImportOrientation(KAttributes& set, const cssengine::Attribute& style) {
    using cssengine::Flip;
    const Flip flip = style.GetFlip();
    if (flip == Flip::X || flip == Flip::Both)
        set.SetBool(Id::FlipHorizontal, true);
    if (flip == Flip::Y || flip == Flip::Both)
        set.SetBool(Id::FlipVertical, true);
    // The rotation is written even when it is 0, while the flips are written only when they are
    // on.
    set.SetInt(Id::Rotation, style.GetRotation());
}

ShapeKind VmlShapeType(const HtmlNode& element) {
    static constexpr std::pair<RFNodeID, ShapeKind> kKinds[] = {{Vml::Group, ShapeKind::Group},
                                                                {Vml::RoundRect, ShapeKind::RoundRectangle},
                                                                {Vml::Line, ShapeKind::Line},
                                                                {Vml::Polyline, ShapeKind::Custom},
                                                                {Vml::Oval, ShapeKind::Oval}};
    for (const auto& [id, kind] : kKinds) {
        if (id == element.Id())
            return kind;
    }
    // Plain rectangles end here, and so do elements without a row in the table, such as images and
    // arcs.
    return ShapeKind::Rectangle;
}

// The first source that answers wins: the type number of the outline, then a path or points, then
// the chart flag or the element's name. A chart shape without a type goes straight to the last
// step.
ShapeKind FindKind(const VmlShape& shape) {
    const bool isChart = shape.context.isChartShape;
    const bool isGeneral = shape.element.Id() == Vml::Shape;
    // The type of a chart's shape has a say; the shape's own outline has none.
    if (isGeneral && (shape.type || !isChart)) {
        const HtmlNode& outline = shape.Outline();
        if (const auto number = AttributeOf(&outline, Attr::OSpt)) {
            // The number is taken as the kind without a check, and text that is not a number reads
            // as 0. Outside charts a freeform becomes Custom, the same kind that a bare path gets
            // below.
            const ShapeKind kind{_wtoi(*number)};
            return kind == ShapeKind::Freeform && !isChart ? ShapeKind::Custom : kind;
        }
        // Reached only without a type number, so a numbered shape that also has a path keeps its
        // number.
        if (outline.GetAttribute(Attr::Path) || outline.GetAttribute(Attr::Points))
            return ShapeKind::Custom;
    }
    return isChart ? ShapeKind::Chart : VmlShapeType(shape.element);
}

ov::ShapePlacement FindPlacement(const HtmlNode& element) {
    const HtmlNode* clientData = ChildOf(&element, Xl::ClientData);
    // Moving counts only together with sizing: MoveWithCells alone still gives Default.
    if (!ChildOf(clientData, Xl::SizeWithCells))
        return ov::ShapePlacement::Default;
    return ChildOf(clientData, Xl::MoveWithCells) ? ov::ShapePlacement::MoveAndSizeWithCells
                                                  : ov::ShapePlacement::SizeWithCells;
}

// Connector rules name shapes by this id; a rule's missing end must not match a shape without one.
void RegisterShapeId(DrawingState& state, WStringView id, int32_t number) {
    if (!id.empty())
        state.shapeNumbers.insert_or_assign(WString(id), number);
}

}  // namespace

// The context's isChartShape must already be set for this element, since both the kind and the box
// depend on it.
void ImportShapeAnchor(VmlShape& shape, SheetMetrics& metrics, std::optional<ShapePoint> groupOrigin) {
    const HtmlNode& element = shape.element;
    KAttributes& attributes = shape.shapeAttributes;
    if (const cssengine::Attribute* style = element.GetStyle())
        ImportOrientation(attributes, *style);
    if (const auto connector = AttributeOf(&element, Attr::ConnectorType)) {
        attributes.SetBool(Id::IsConnector, true);
        attributes.SetInt(Id::ConnectorStyle, ParseConnectorType(*connector));
    }

    shape.kind = FindKind(shape);
    // The counter goes up before it is used and holds this shape's number until the next shape is
    // numbered. The walk relies on that when it asks for the shape's chart.
    attributes.SetInt(Id::ShapeId, ++shape.context.shapeNumber);
    attributes.SetInt(Id::Kind, shape.kind);
    RegisterShapeId(shape.context, element.AttributeText(Attr::Id), shape.context.shapeNumber);

    Box box = Place(shape, metrics, groupOrigin);
    // A member stands in its group's own units, and is saved where its group is.
    if (!shape.entry.inGroup)
        FitToCells(box, metrics);
    // The cells and the position are both taken from this box, so any shrinking has to be finished
    // by now or the two would disagree.
    KAttributes& cells = shape.propertySets.NewAttributeSet();
    SetCellAnchor(cells, box, FindPlacement(element), metrics);
    shape.Attach(Id::CellAnchor, cells);

    KAttributes& position = shape.propertySets.NewAttributeSet();
    position.SetInt(Id::Left, box.x);
    position.SetInt(Id::Top, box.y);
    position.SetInt(Id::Width, box.width);
    position.SetInt(Id::Height, box.height);
    // A group's box is both its place in its parent and the space its members are given in.
    shape.Attach(Id::Anchor, position);
    if (element.Id() == Vml::Group)
        shape.Attach(Id::ChildAnchor, position);
}

// Only the cell and the style count here. The margin attributes, line ends and points that Place
// also reads have no part in the origin.
ShapePoint GroupOrigin(const VmlShapeEntry& group, SheetMetrics& metrics) {
    Box box = BoxAtCell(group, metrics);
    if (const cssengine::Attribute* style = group.element->GetStyle())
        PlaceByStyle(box, *style);
    return {box.x, box.y};
}

namespace {

// Both end lines count, and the absolute value serves boxes of negative size. Columns 2 to 5 and
// rows 10 to 12 give 4 × 3 = 12 cells. The count is 64 bits wide because the product of two long
// spans can pass 32.
int64_t CoveredCells(const Box& box, SheetMetrics& metrics) {
    const auto lines = [](SheetMetrics::Place first, SheetMetrics::Place last) {
        return std::abs(int64_t{last.index} - first.index) + 1;
    };
    return lines(metrics.FindColumnAt(box.x), metrics.FindColumnAt(SaturatingAdd(box.x, box.width))) *
           lines(metrics.FindRowAt(box.y), metrics.FindRowAt(SaturatingAdd(box.y, box.height)));
}

}  // namespace

void FitToCells(Box& box, SheetMetrics& metrics) {
    if (CoveredCells(box, metrics) <= kMostCoveredCells)
        return;
    // The cells covered grow with the scale, so halving the range of scales finds the largest that fits.
    constexpr int kHalvings = 32;
    // Each trial scales the original size, so rounding does not build up from step to step.
    const Box whole = box;
    double fits = 0;
    double fails = 1;
    // `fits` holds the largest scale that has passed and `fails` the smallest that has not. The
    // first trial is 0.5; the next is 0.75 if that fitted, or 0.25 if not. After 32 halvings the
    // gap is 2^-32, less than one twip on any 32-bit side.
    for (int step = 0; step < kHalvings; ++step) {
        const double scale = (fits + fails) / 2;
        box.width = static_cast<int32_t>(whole.width * scale);
        box.height = static_cast<int32_t>(whole.height * scale);
        (CoveredCells(box, metrics) <= kMostCoveredCells ? fits : fails) = scale;
    }
    // The last trial may have been one that failed, so the size is computed again from the scale
    // known to fit. The corner of the box stays where it was.
    box.width = static_cast<int32_t>(whole.width * fits);
    box.height = static_cast<int32_t>(whole.height * fits);
}

void SetCellAnchor(KAttributes& set, const Box& box, ov::ShapePlacement placement, SheetMetrics& metrics) {
    const auto setPlace = [&set](uint32_t indexId, uint32_t offsetId, SheetMetrics::Place place) {
        set.SetInt(indexId, place.index);
        set.SetInt(offsetId, place.offset);
    };
    // The far corner is the place plus the size: x 1000 and width 500 look up the column at 1500.
    // The sum saturates, so a huge box cannot wrap round to a negative position.
    setPlace(Id::AnchorFromColumn, Id::AnchorFromOffsetX, metrics.FindColumnAt(box.x));
    setPlace(Id::AnchorFromRow, Id::AnchorFromOffsetY, metrics.FindRowAt(box.y));
    setPlace(Id::AnchorToColumn, Id::AnchorToOffsetX, metrics.FindColumnAt(SaturatingAdd(box.x, box.width)));
    setPlace(Id::AnchorToRow, Id::AnchorToOffsetY, metrics.FindRowAt(SaturatingAdd(box.y, box.height)));
    set.SetInt(Id::AnchorPlacement, placement);
}

bool IsChartShape(const HtmlNode& element) {
    // Client data decides alone when it is there. The element's name is asked only without it, so
    // a web chart whose client data gives another type is not a chart shape.
    if (const HtmlNode* clientData = ChildOf(&element, Xl::ClientData))
        return EqualsNoCase(clientData->AttributeText(Attr::ObjectType), u"chart");
    return element.Id() == Xl::WebChart;
}

}  // namespace vml
