// How a book and its sheets appear on the screen.
#pragma once

#include "host/book/workbook.h"
#include "host/json/json_writer.h"

namespace host {

// The field "window", unless the window is as a new book's.
void WriteBookWindow(JsonWriter& json, const Workbook& book);
// The field "view", if the sheet was given one.
void WriteSheetView(JsonWriter& json, const Sheet& sheet);

}  // namespace host
