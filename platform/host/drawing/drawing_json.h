#pragma once

#include "host/book/sheet.h"
#include "host/json/json_writer.h"

namespace host {

// The fields "shapes", "background_shape" and "connectors", where the sheet has such.
void WriteDrawings(JsonWriter& json, const Sheet& sheet);

}  // namespace host
