#pragma once

#include "host/json/json_writer.h"
#include "win32/unknown.h"

namespace host {

// Writes the field "chart" for a chart's frame; nothing for any other object.
void WriteChartJson(JsonWriter& json, IUnknown* frame);

}  // namespace host
