#pragma once

#include "host/book/sheet.h"
#include "host/json/json_writer.h"

namespace host {

// The field "page_setup", unless the sheet prints as a new one does.
void WritePageSetup(JsonWriter& json, const Sheet& sheet);

}  // namespace host
