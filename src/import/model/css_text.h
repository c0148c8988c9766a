#pragma once

#include <cstdint>
#include <optional>

#include "base/text/text.h"
#include "win32/types.h"

// The colour that a text names: "#RRGGBB", "#RGB", "rgb(r,g,b)", a system colour or a CSS colour in lower case.
std::optional<COLORREF> ParseCssColor(WStringView text);

// Resolves the backslash escapes of a CSS text. Of a doubled backslash the first one stays.
WString UnescapeCssText(WStringView text);

// The most characters that a CSS text spends on one: a backslash and four digits.
inline constexpr size_t kLongestCssEscape = 5;

// The host keeps no more of a font's name than this.
inline constexpr size_t kLongestFontFace = 31;

// The text without one pair of enclosing quotes.
WStringView WithoutQuotes(WStringView text);

// Takes one pair of enclosing quotes off a CSS text and resolves its escapes.
WString UnquoteCssText(WStringView text);

// The face that the platform would use for a font-family text.
WString ResolveFontFace(WStringView family);

// The code, 1 to 7, of an error literal such as "#DIV/0!".
std::optional<int> ErrorLiteralToCode(WStringView text);
