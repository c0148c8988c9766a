#pragma once

// Numbers to and from text: decimal only, without the process locale, saturating at the type's limits.

#include <concepts>
#include <cstdint>
#include <iterator>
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

namespace number_text {
// The largest integer below which every integer is an exact double, and the powers of ten that are exact doubles.
inline constexpr uint64_t kMostExactInteger = uint64_t{1} << 53;
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}  // namespace number_text

// Most numbers of a page are a minus at most, then digits with perhaps a point among them, and so few digits that one
// quotient of exact doubles gives their correctly rounded value. Such a whole text is read here in one pass, as
// ReadEnglishNumber reads it; nothing for any other text, or one of more digits, which only the whole reading reads.
template <class Char>
std::optional<double> ReadPlainNumber(std::basic_string_view<Char> text) {
    // Past this many digits the sum below may wrap around; so many are far more than an exact double holds.
    constexpr size_t kMostSummedDigits = 19;
    const Char* read = text.data();
    const Char* const end = read + text.size();
    const bool negative = read < end && *read == '-';
    read += negative;
    const Char* const first = read;
    uint64_t digits = 0;
    const auto readDigits = [&] {
        for (; read < end && *read >= '0' && *read <= '9'; ++read)
            digits = digits * 10 + static_cast<uint64_t>(*read - '0');
    };
    readDigits();
    const Char* point = end;
    if (read < end && *read == '.') {
        point = read++;
        readDigits();
    }
    const auto digitCount = static_cast<size_t>(read - first) - (point != end);
    const auto decimals = point == end ? size_t{0} : static_cast<size_t>(end - point - 1);
    if (read != end || digitCount == 0 || digitCount > kMostSummedDigits || digits > number_text::kMostExactInteger ||
        decimals >= std::size(number_text::kExactPowers))
        return std::nullopt;
    const double exact = static_cast<double>(digits) / number_text::kExactPowers[decimals];
    return negative ? -exact : exact;
}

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
