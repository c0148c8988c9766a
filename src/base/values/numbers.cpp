/*
 * Both readers accept a number only when its prefix covers the whole trimmed text, so "12px" gives
 * no value.
 */
#include "base/values/numbers.h"

std::optional<int32_t> ParseInt(WStringView text) {
    text = Trim(text);
    const NumberPrefix<int64_t> number = ReadIntegerPrefix(text);
    if (text.empty() || number.length != text.size())
        return std::nullopt;
    // Read in 64 bits, then clamped: 3000000000 gives 2147483647.
    return Saturate<int32_t>(number.value);
}

std::optional<double> ParseDouble(WStringView text) {
    text = Trim(text);
    const NumberPrefix<double> number = ReadDoublePrefix(text);
    if (text.empty() || number.length != text.size())
        return std::nullopt;
    return number.value;
}
