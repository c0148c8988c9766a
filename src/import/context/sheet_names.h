#pragma once

#include "base/text/text_map.h"

// Hands out sheet names that the host accepts, no two of them alike.
class SheetNamer {
public:
    // The wanted name, mended where it is not valid, with " (2)", " (3)" ... behind it when it is taken.
    WString Take(WStringView wanted);

private:
    // Each name taken, in lower case, with the last number that was tried behind it.
    TextMap<int> taken_;
};

// A path's file name without folder and extension.
WStringView FileTitleOf(WStringView path);

// The name as a reference writes it: between apostrophes when it would otherwise be misread.
WString QuoteSheetName(WStringView name);
