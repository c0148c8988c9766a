#pragma once

#include <algorithm>
#include <optional>

#include "base/text/text.h"
#include "win32/number_text.h"

// The value of a text that is one number and nothing else, white space around it aside.
std::optional<int32_t> ParseInt(WStringView text);
std::optional<double> ParseDouble(WStringView text);

// A span, a repeat or another count that a page writes: the number that its text begins with, and at least 1.
inline int32_t CountOfText(std::u16string_view text) {
    return std::max(Saturate<int32_t>(ReadIntegerPrefix(text).value), 1);
}
inline int32_t CountOfText(std::string_view text) {
    return std::max(Saturate<int32_t>(ReadIntegerPrefix(text).value), 1);
}

constexpr int32_t SaturatingAdd(int32_t left, int32_t right) {
    return Saturate<int32_t>(int64_t{left} + right);
}

constexpr int32_t SaturatingSubtract(int32_t left, int32_t right) {
    return Saturate<int32_t>(int64_t{left} - right);
}

constexpr int32_t SaturatingMultiply(int32_t left, int32_t right) {
    return Saturate<int32_t>(int64_t{left} * right);
}

// The number behind an enumerator.
template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

// 1.0 as a 16.16 fixed-point number.
inline constexpr int32_t kFixedOne = 0x10000;
