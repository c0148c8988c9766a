// Each of these reads one group of a shape's properties into a nested set of its attributes.
#pragma once

#include "import/drawing/vml/vml_shape.h"

namespace vml {

void ImportFill(VmlShape& shape);
void ImportLine(VmlShape& shape);
void ImportShadow(VmlShape& shape);
void ImportExtrusion(VmlShape& shape);
// Comes after the anchor, which finds the shape's kind and its points.
void ImportGeometry(VmlShape& shape);
void ImportLock(VmlShape& shape);
void ImportTextPath(VmlShape& shape);
// The text itself waits in the write context until the shape ends.
void ImportTextBox(VmlShape& shape);
void ImportImageData(VmlShape& shape);

}  // namespace vml
