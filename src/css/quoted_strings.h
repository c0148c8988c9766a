#pragma once

#include <vector>

#include "base/text/text.h"

// A quoted string of a style sheet may hold any character, braces and semicolons included, so the readers look for
// the marks that end rules and declarations only outside strings.

namespace cssengine {

// Where the characters of `marks` stand in the text outside its quoted strings. Inside a string a backslash takes the
// next character as it is. A quotation mark that no later mark of its kind closes starts no string: one stray
// apostrophe must not swallow the rest of a sheet.
std::vector<size_t> FindOutsideStrings(WStringView text, WStringView marks);

// The text cut at each `separator` outside its strings. Empty pieces are left out.
std::vector<WStringView> SplitOutsideStrings(WStringView text, char16_t separator);

}  // namespace cssengine
