// The rules that a sheet sets for its cells. Each function writes one field, or none when there are no such rules.
#pragma once

#include "host/book/sheet.h"
#include "host/json/json_writer.h"

namespace host {

void WriteValidations(JsonWriter& json, const Sheet& sheet);
void WriteConditionalFormats(JsonWriter& json, const Sheet& sheet);
void WriteAutoFilter(JsonWriter& json, const Sheet& sheet);
void WriteSheetProtection(JsonWriter& json, const Sheet& sheet);

}  // namespace host
