#pragma once

// Saving and copying into a file. Both throw Failure, and then leave the file as it was.

#include <string>

#include "host/application.h"

namespace host {

void SaveBookToFile(const FilterExports& filter, const Workbook& book, const std::string& path);

// Copies from the first sheet.
void CopyRangeToFile(const FilterExports& filter, const Workbook& book, const Area& range, const std::string& path);

}  // namespace host
