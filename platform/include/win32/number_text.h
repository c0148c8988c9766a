#pragma once

// Numbers to and from text: decimal only, without the process locale, saturating at the type's limits.

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "win32/types.h"

// Truncates toward zero; what does not fit becomes the nearest limit, and NaN becomes 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value)
            return 0;
        if (value <= static_cast<From>(Limits::min()))
            return Limits::min();
        return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
    } else {
        if (std::cmp_less(+value, +Limits::min()))
            return Limits::min();
        return std::cmp_greater(+value, +Limits::max()) ? Limits::max() : static_cast<To>(value);
    }
}

// A number at the start of a text, and how many units it took, leading white space included (0: no number).
template <class T>
struct NumberPrefix {
    T value = 0;
    size_t length = 0;
    bool overflowed = false;
};

// White space, a sign, digits.
NumberPrefix<int64_t> ReadIntegerPrefix(std::u16string_view text);
NumberPrefix<int64_t> ReadIntegerPrefix(std::string_view text);

// White space, a sign, digits with a point among them, an exponent.
NumberPrefix<double> ReadDoublePrefix(std::u16string_view text);
NumberPrefix<double> ReadDoublePrefix(std::string_view text);

// A whole text as US English writes a number: a sign, '$', commas between groups of three digits, an exponent, and
// white space around it. `length` is 0 for any other text.
NumberPrefix<double> ReadEnglishNumber(std::u16string_view text);
NumberPrefix<double> ReadEnglishNumber(std::string_view text);

// The number at the start of the text, or 0.
inline int32_t _wtoi(std::u16string_view text) {
    return Saturate<int32_t>(ReadIntegerPrefix(text).value);
}
inline double _wtof(std::u16string_view text) {
    return ReadDoublePrefix(text).value;
}

std::u16string IntegerToText(int64_t value);

// The shortest text that reads back as the same number.
std::u16string DoubleToText(double value);

// As printf writes "%.*f", "%.*e" or "%.*g" for the conversion 'f', 'e' or 'g'.
std::u16string DoubleToText(double value, char conversion, int precision);
