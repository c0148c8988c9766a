#pragma once

#include <optional>

#include "base/text/text.h"

// Nothing when the bytes are not well-formed UTF-7 (RFC 2152). Any ASCII character may be written directly.
std::optional<WString> DecodeUtf7(std::string_view bytes);
