#pragma once

// What a book and a sheet start from when the page says nothing.

#include "ov/book.h"
#include "ov/views.h"

inline constexpr char16_t kNormalStyleName[] = u"Normal";

// Fills the record with the host's defaults for the "Normal" style; `book` may be null.
// Its mask then names every field, or none.
void InitNormalXf(IKBook* book, XfRecord& record, bool fullMask);

// Headings, zeros and outline symbols, but no gridlines and no panes.
ov::SheetWindowData DefaultWindowData(uint16_t pageBreakZoom);
