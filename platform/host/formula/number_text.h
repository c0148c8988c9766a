#pragma once

#include <optional>
#include <string_view>

#include "host/formula/recogniser.h"

namespace host {

// Reads a number, a percentage or an amount in dollars, as written in US English.
std::optional<Constant> RecogniseNumber(std::u16string_view text);

}  // namespace host
