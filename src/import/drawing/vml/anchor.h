// What a shape is and where it lies. Positions are twips from the sheet's corner.
#pragma once

#include "import/drawing/common/sheet_metrics.h"
#include "import/drawing/vml/vml_shape.h"

namespace vml {

struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Numbers the shape, and gives it its kind, its position and its cells. `groupOrigin` is for a member of a group.
void ImportShapeAnchor(VmlShape& shape, SheetMetrics& metrics, std::optional<ov::ShapePoint> groupOrigin);

// The point from which the members of a group are measured.
ov::ShapePoint GroupOrigin(const VmlShapeEntry& group, SheetMetrics& metrics);

// A shape's size comes from a page or from a picture's header, and either may claim any size: one that would cover
// more than 250,000 cells is shrunk, keeping its proportions, until it covers no more.
void FitToCells(Box& box, SheetMetrics& metrics);

// Fills a cell anchor set with the cells under the corners of the box.
void SetCellAnchor(KAttributes& set, const Box& box, ov::ShapePlacement placement, SheetMetrics& metrics);

bool IsChartShape(const HtmlNode& element);

}  // namespace vml
