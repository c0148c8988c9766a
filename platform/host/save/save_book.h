#pragma once

#include "host/application.h"

namespace host {

// Pushes the used range of each sheet into the filter's exporter, which writes the page. Throws SaveError, and lets
// the filter's own exceptions pass.
void SaveBook(const FilterExports& filter, const Workbook& book, IStream& page);

}  // namespace host
