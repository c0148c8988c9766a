// The way into the drawing import for the sheet writer.
#pragma once

#include "win32/types.h"

struct KSsWriteContext;
struct SsSheet;

// Gives the host sheet a drawing layer, unless it has one.
HRESULT EnsureSheetDrawingLayer(KSsWriteContext& context, int sheetIndex);

// Puts the sheet's pictures, shapes and connector rules into that layer. The sizes of the rows and columns must be
// final. A shape that the host refuses is left out; running out of memory throws.
void ImportSheetDrawings(KSsWriteContext& context, const SsSheet& sheet, int sheetIndex);
