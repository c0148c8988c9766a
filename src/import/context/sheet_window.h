#pragma once

// From what a page says about a sheet's window to the host's window.

#include "import/model/records/sheet_view.h"
#include "ov/views.h"

// Clears the window first.
void WriteDisplayOptions(const SsShWinInfo& info, bool allowGridlines, IKSheetWindow& window);
void WritePanes(const SsShWinInfo& info, IKSheetWindow& window);
