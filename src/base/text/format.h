#pragma once

#include "base/text/text.h"

// printf for wide text; nvo/formatted_output.h lists the conversions.
WString FormatWString(const char16_t* format, ...);
void AppendFormatWString(WString& out, const char16_t* format, ...);
