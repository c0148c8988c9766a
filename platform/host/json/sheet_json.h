#pragma once

#include "host/json/format_json.h"

namespace host {

// A sheet as an object, with all that hangs on it.
void WriteSheet(JsonWriter& json, const Sheet& sheet, const FormatList& formats);

}  // namespace host
