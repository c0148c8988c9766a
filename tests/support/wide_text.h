#pragma once

// Lets GoogleTest print a WsString as text.

#include <ostream>

#include "base/text/ws_string.h"

inline void PrintTo(const WsString& text, std::ostream* out) {
    *out << '"' << WideToUtf8(text) << '"';
}
