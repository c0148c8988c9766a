#pragma once

#include "host/application.h"

namespace host {

// Sends a range through the filter's clipboard handlers and has the page written. Whole rows and columns end with
// the sheet's used range. Throws SaveError, and lets the filter's own exceptions pass.
void CopyRange(const FilterExports& filter, const Sheet& sheet, Area range, IStream& page);

}  // namespace host
