#pragma once

#include <optional>

#include "base/text/text.h"
#include "nvo/number_format.h"

// Turns the text of mso-number-format into a format code: names such as "Short Date" are replaced, and the
// escapes that remain are resolved.
WString NormalizeNumberFormat(WStringView text);

// Translates a format code into the host's syntax. A code that the runtime refuses comes back as it is.
WString ConvertExcelNumberFormat(const WString& code);

// What a format in the host's syntax shows; none for a text that does not compile.
std::optional<ov::NumberCategory> CategoryOfNumberFormat(const WString& format);

// The options with which the runtime writes a compiled format back as text.
const ov::NumberFormatOptions* GetNumFmtLocaleOptions();

// The host's format text for the value of mso-number-format as the page wrote it, with its quotes and escapes.
WString NumberFormatFromCss(WStringView value);

// Whether the format is one text section, as "@" is.
bool IsSingleTextSection(const WString& numberFormat);
