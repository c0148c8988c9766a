#pragma once

#include <string_view>

namespace html {

// The character that a named reference stands for, 0 for an unknown name. Names are case-sensitive.
char32_t LookupEntity(std::string_view name);

}  // namespace html
