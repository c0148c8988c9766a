#pragma once

#include "host/drawing/shape.h"
#include "host/json/json_writer.h"

namespace host {

// The properties that the shape was given, as fields of the open object: its own, then an object for each group
// ("fill", "line" and so on). Lengths are in points, angles in degrees.
void WriteShapeProperties(JsonWriter& json, const Shape& shape);

// Left, top, right and bottom.
void WriteRectangle(JsonWriter& json, std::string_view key, const RECT& rect);

}  // namespace host
