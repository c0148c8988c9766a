#pragma once

#include <optional>
#include <string_view>

#include "host/formula/recogniser.h"

namespace host {

// Reads an ISO or US date, a time of day, or a date and a time. The value counts days, with 1 January 1900 as 1.
std::optional<Constant> RecogniseDateOrTime(std::u16string_view text);

}  // namespace host
