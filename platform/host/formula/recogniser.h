// Finds the value that a typed text stands for. It never destroys text: whatever would lose a digit or change its
// meaning, such as "007", "5,5" or "1-2", stays text.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/formula/token_ptr.h"

namespace host {

enum class ConstantType { Text, Number, Boolean, Error };

// The recogniser's format ids.
enum class ImpliedFormat : uint32_t {
    None,
    Thousands,
    ThousandsDecimals,
    Percent,
    PercentDecimals,
    Dollars,
    DollarsDecimals,
    Scientific,
    IsoDate,
    IsoDateMinutes,
    IsoDateSeconds,
    UsDate,
    UsDateMinutes,
    UsDateSeconds,
    Minutes,
    Seconds,
    MinutesAmPm,
    SecondsAmPm,
};

struct Constant {
    ConstantType type = ConstantType::Text;
    double value = 0;  // the number, 0 or 1, or the error code
    ImpliedFormat format = ImpliedFormat::None;
};

Constant Recognise(std::u16string_view text);

// Null for ImpliedFormat::None and for an unknown id.
const char16_t* ImpliedFormatText(ImpliedFormat format);

// The token for what Recognise found in `text`. A text loses a leading apostrophe and is marked as quoted.
TokenPtr TypedInValue(const Constant& constant, const char16_t* text);

}  // namespace host
