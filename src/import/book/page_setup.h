#pragma once

#include "import/model/records/ss_sheet.h"
#include "ov/sheet.h"

// Copies the settings that the page gives, and leaves the others as the host has them.
void WritePageSetup(const SsPage& page, IKSheet& sheet);

// Breaks outside the limits are skipped.
void WritePageBreaks(const BookLimits& limits, const SsSheet& sheet, IKSheet& hostSheet);
