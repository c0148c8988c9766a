#include <array>

#include "base/values/numbers.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/path.h"
#include "import/drawing/vml/vml_helper.h"

namespace vml {
namespace {

using AdjustValues = std::array<std::optional<int32_t>, 8>;

// A value takes the place of the one in its position; an empty slot leaves that.
void ParseAdjustValues(WStringView text, AdjustValues& values) {
    const std::vector<WString> slots = SplitVector(text);
    if (slots.size() > values.size())
        return;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].empty())
            values[i] = IsNumericString(slots[i]) ? _wtoi(slots[i]) : 0;
    }
}

void ImportPresetGeometry(VmlShape& shape, KAttributes& geometry) {
    AdjustValues values;
    if (shape.type)
        ParseAdjustValues(shape.type->AttributeText(Attr::Adj), values);
    ParseAdjustValues(shape.element.AttributeText(Attr::Adj), values);

    KAttributes& set = shape.propertySets.NewAttributeSet();
    for (uint32_t i = 0; i < values.size(); ++i) {
        if (values[i])
            set.SetInt(Id::FirstAdjustValue + i, *values[i]);
    }
    if (!set.IsEmpty())
        geometry.SetUInt(Id::AdjustValues, &set);
}

void AddPath(VmlShape& shape, KAttributes& geometry, const Path& path) {
    const bool isConnector = shape.element.GetAttribute(Attr::ConnectorType) != nullptr;
    KAttributes& set = shape.propertySets.NewAttributeSet();
    set.SetBinary(Id::PathSegments, std::as_bytes(std::span(path.segments)));
    set.SetBinary(isConnector ? Id::PathConnectorVertices : Id::PathVertices, std::as_bytes(std::span(path.vertices)));
    geometry.SetUInt(Id::Path, &set);
}

// The attribute may also hold a path string, of which only the vertices count.
std::vector<ov::ShapePoint> PointsOf(const VmlShape& shape, WStringView text) {
    return StartsLikeNumber(text) ? shape.polylinePoints : ParsePath(text).value_or(Path()).vertices;
}

void ImportCustomGeometry(VmlShape& shape, KAttributes& geometry) {
    const HtmlNode& outline = shape.Outline();
    CoordSize size = shape.coordSize;
    if (const auto text = AttributeOf(&outline, Attr::CoordSize))
        ParseVector(*text, size.width, size.height);
    ov::ShapePoint origin;
    ParseVector(outline.AttributeText(Attr::CoordOrigin), origin.x, origin.y);
    geometry.SetInt(Id::GeometryLeft, origin.x);
    geometry.SetInt(Id::GeometryRight, SaturatingAdd(origin.x, size.width));
    geometry.SetInt(Id::GeometryTop, origin.y);
    geometry.SetInt(Id::GeometryBottom, SaturatingAdd(origin.y, size.height));

    if (const auto text = AttributeOf(&outline, Attr::Path)) {
        if (const std::optional<Path> path = ParsePath(*text))
            AddPath(shape, geometry, *path);
    }
    if (std::vector<ov::ShapePoint> points = PointsOf(shape, outline.AttributeText(Attr::Points)); !points.empty())
        AddPath(shape, geometry, PathThrough(std::move(points)));
}

}  // namespace

void ImportGeometry(VmlShape& shape) {
    if (shape.kind == ov::ShapeKind::PictureFrame)
        return;
    KAttributes& geometry = shape.propertySets.NewAttributeSet();
    if (shape.kind == ov::ShapeKind::Custom)
        ImportCustomGeometry(shape, geometry);
    else
        ImportPresetGeometry(shape, geometry);
    shape.Attach(Id::Geometry, geometry);
}

}  // namespace vml
