// The outlines that a page spells out: path strings and lists of points.
#pragma once

#include <optional>
#include <vector>

#include "base/text/text.h"
#include "ov/shape.h"

namespace vml {

// Vertices in the shape's own coordinates, and the segment words (see ov::shape::PathCode) that use them.
struct Path {
    std::vector<ov::ShapePoint> vertices;
    std::vector<uint16_t> segments;
};

// Points scaled so that they fill the shape's coordinates, and the box around them in twips.
struct Polyline {
    std::vector<ov::ShapePoint> points;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Nothing for a path with an unknown command or a reference to a formula.
std::optional<Path> ParsePath(WStringView text);

// Lengths between commas or spaces; no points when their number is odd.
Polyline ParsePolylinePoints(WStringView text, int32_t coordWidth, int32_t coordHeight);

// The open line through one vertex or more.
Path PathThrough(std::vector<ov::ShapePoint> vertices);

// Tells a list of points from a path string.
bool StartsLikeNumber(WStringView text);

}  // namespace vml
