/*
 * Turns numbers into text and back, for wide and narrow strings alike. The readers first mark out
 * the characters of a number with a NumberScanner, then work out its value. Doubles try
 * ExactQuotient first and fall back on std::from_chars. The prefix readers stop at the first
 * character that does not fit and report the length used, while ReadEnglishNumber wants the whole
 * text to be a number. Out-of-range values are clamped and flagged, except that a double too small
 * becomes 0.
 */
#include "win32/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// Walks over the pieces of a number in wide or narrow text.
template <class Char>
class NumberScanner {
public:
    explicit NumberScanner(std::basic_string_view<Char> text) : text_(text) {}

    size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == text_.size(); }
    std::basic_string_view<Char> From(size_t start) const { return text_.substr(start, position_ - start); }

    // At the end Peek gives 0, which matches none of the characters asked for, so nothing here
    // steps past the text.
    bool Skip(char wanted) {
        const bool found = Peek() == wanted;
        position_ += found;
        return found;
    }

    void SkipSpace() {
        while (Peek() == ' ' || (Peek() >= '\t' && Peek() <= '\r'))
            ++position_;
    }

    // True for a minus.
    bool SkipSign() { return !Skip('+') && Skip('-'); }

    size_t SkipDigits() {
        const size_t start = position_;
        while (Peek() >= '0' && Peek() <= '9')
            ++position_;
        return position_ - start;
    }

    size_t SkipFraction() { return Skip('.') ? SkipDigits() : 0; }

    // An 'e' without digits is not part of the number.
    void SkipExponent() {
        const size_t start = position_;
        if (!Skip('e') && !Skip('E'))
            return;
        SkipSign();
        // In "12em" the scan goes back to position 2, leaving "em" unread.
        if (SkipDigits() == 0)
            position_ = start;
    }

private:
    Char Peek() const { return AtEnd() ? 0 : text_[position_]; }

    std::basic_string_view<Char> text_;
    size_t position_ = 0;
};

// Of a number that is out of range: whether it is too large rather than too small.
bool IsHuge(std::string_view number) {
    // Estimates where the first nonzero digit stands relative to the point. For "0.001e400" that
    // is 1 - 4 + 400 = 397, too large; for "123e-400" it is 3 - 0 - 400 = -397, too small.
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const auto firstDigit = static_cast<double>(digits.find_first_of("123456789"));
    // The exponent may itself be too long for an integer; ReadIntegerPrefix then clamps it, which
    // keeps its sign.
    const int64_t exponent = exponentAt < number.size() ? ReadIntegerPrefix(number.substr(exponentAt + 1)).value : 0;
    return point - firstDigit + static_cast<double>(exponent) > 0;
}

// Most numbers of a page have few digits and a small exponent. Their digits and the power of ten are then both exact
// doubles, and one product or quotient of the two is the correctly rounded value, which any reading must give.
using number_text::kExactPowers;
using number_text::kMostExactInteger;

template <class Char>
std::optional<double> ExactQuotient(std::basic_string_view<Char> number) {
    constexpr int kMostExactPower = static_cast<int>(std::size(kExactPowers)) - 1;
    constexpr int kMostExponentDigits = 4;
    const auto isDigit = [](Char c) { return c >= '0' && c <= '9'; };
    // Expects a number already marked out by a scanner: empty text would come out as 0. For
    // "1,234.5" digits becomes 12345 and exponent -1, and the result is 12345 / 10.
    uint64_t digits = 0;
    int exponent = 0;
    const Char* read = number.data();
    const Char* const end = read + number.size();
    // The whole part, where thousands commas may stand, then the decimals.
    for (; read < end && (isDigit(*read) || *read == ','); ++read) {
        if (*read != ',' && (digits = digits * 10 + static_cast<uint64_t>(*read - '0')) > kMostExactInteger)
            return std::nullopt;
    }
    if (read < end && *read == '.') {
        for (++read; read < end && isDigit(*read); ++read, --exponent) {
            if ((digits = digits * 10 + static_cast<uint64_t>(*read - '0')) > kMostExactInteger)
                return std::nullopt;
        }
    }
    if (read < end) {
        if (*read != 'e' && *read != 'E')
            return std::nullopt;
        const std::basic_string_view<Char> written(read + 1, end);
        const bool isNegative = written.starts_with('-');
        const std::basic_string_view<Char> exponentDigits = written.substr(isNegative || written.starts_with('+'));
        // Four digits keep value at 9999 or less, so the int cannot overflow.
        if (exponentDigits.size() > kMostExponentDigits)
            return std::nullopt;
        int value = 0;
        for (const Char c : exponentDigits)
            value = value * 10 + (c - '0');
        exponent += isNegative ? -value : value;
    }
    if (exponent < -kMostExactPower || exponent > kMostExactPower)
        return std::nullopt;
    const auto exact = static_cast<double>(digits);
    // Dividing matters for negative exponents, as 0.1 and its like have no exact double.
    return exponent < 0 ? exact / kExactPowers[-exponent] : exact * kExactPowers[exponent];
}

// `number` is digits, a point and an exponent, with nothing but commas among them.
template <class Char>
NumberPrefix<double> Convert(std::basic_string_view<Char> number, bool negative, size_t length) {
    if (const std::optional<double> exact = ExactQuotient(number))
        return {negative ? -*exact : *exact, length};
    char usual[64];
    std::string unusual;
    // Dropping commas only shortens the number, so its own length is always room enough.
    if (number.size() > sizeof usual)
        unusual.resize(number.size());
    char* const first = unusual.empty() ? usual : unusual.data();
    char* const last = std::remove_copy(number.begin(), number.end(), first, ',');

    NumberPrefix<double> result{.length = length};
    // from_chars leaves the value alone when it is out of range, so it is set here: 1e999 gives
    // the largest double with overflowed set, 1e-999 gives plain 0.
    if (std::from_chars(first, last, result.value).ec == std::errc::result_out_of_range) {
        result.overflowed = IsHuge({first, last});
        result.value = result.overflowed ? std::numeric_limits<double>::max() : 0;
    }
    if (negative)
        result.value = -result.value;
    return result;
}

template <class Char>
NumberPrefix<int64_t> ReadInteger(std::basic_string_view<Char> text) {
    NumberScanner scanner(text);
    scanner.SkipSpace();
    const int sign = scanner.SkipSign() ? -1 : 1;
    const size_t start = scanner.Position();
    if (scanner.SkipDigits() == 0)
        return {};

    int64_t value = 0;
    for (const Char digit : scanner.From(start)) {
        // Each digit is added with its sign, because the smallest int64_t has no positive
        // counterpart. On overflow the length still covers all the digits.
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, sign * (digit - '0'), &value))
            return {sign < 0 ? INT64_MIN : INT64_MAX, scanner.Position(), true};
    }
    return {value, scanner.Position()};
}

template <class Char>
NumberPrefix<double> ReadDouble(std::basic_string_view<Char> text) {
    NumberScanner scanner(text);
    scanner.SkipSpace();
    const bool negative = scanner.SkipSign();
    const size_t start = scanner.Position();
    const size_t wholeDigits = scanner.SkipDigits();
    // "5." and ".5" are numbers, a lone "." is not.
    if (wholeDigits + scanner.SkipFraction() == 0)
        return {};
    scanner.SkipExponent();
    return Convert(scanner.From(start), negative, scanner.Position());
}

template <class... Args>
std::u16string ToText(Args... args) {
    // Room for the 309 digits of the largest number and for kMaxPrecision decimals.
    char text[512];
    return {text, std::to_chars(text, std::end(text), args...).ptr};
}

constexpr int kMaxPrecision = 100;

template <class Char>
NumberPrefix<double> ReadEnglish(std::basic_string_view<Char> text) {
    if (const std::optional<double> plain = ReadPlainNumber(text))
        return {*plain, text.size()};
    NumberScanner scanner(text);
    scanner.SkipSpace();
    // The dollar may stand before or after the sign, as in "$-5" and "-$5", but not twice.
    const bool currencyFirst = scanner.Skip('$');
    const bool negative = scanner.SkipSign();
    if (!currencyFirst)
        scanner.Skip('$');

    const size_t start = scanner.Position();
    const size_t leadingDigits = scanner.SkipDigits();
    // Only true thousands groups count: "5,5" and "0,125" are somebody's decimals, not 55 and 125.
    while (scanner.Skip(',')) {
        // "1,234,567" passes; "1234,567" fails for its four leading digits and "1,23" for its
        // short group. leadingDigits is tested first, so text[start] is read only when a digit
        // stands there.
        if (leadingDigits == 0 || leadingDigits > 3 || text[start] == '0' || scanner.SkipDigits() != 3)
            return {};
    }
    if (leadingDigits + scanner.SkipFraction() == 0)
        return {};
    scanner.SkipExponent();
    const std::basic_string_view<Char> number = scanner.From(start);
    scanner.SkipSpace();
    // Spaces may follow, but anything else, as in "5px", rejects the whole text instead of giving
    // a prefix.
    return scanner.AtEnd() ? Convert(number, negative, text.size()) : NumberPrefix<double>();
}

}  // namespace

NumberPrefix<int64_t> ReadIntegerPrefix(std::u16string_view text) {
    return ReadInteger(text);
}

NumberPrefix<int64_t> ReadIntegerPrefix(std::string_view text) {
    return ReadInteger(text);
}

NumberPrefix<double> ReadDoublePrefix(std::u16string_view text) {
    return ReadDouble(text);
}

NumberPrefix<double> ReadDoublePrefix(std::string_view text) {
    return ReadDouble(text);
}

NumberPrefix<double> ReadEnglishNumber(std::u16string_view text) {
    return ReadEnglish(text);
}

NumberPrefix<double> ReadEnglishNumber(std::string_view text) {
    return ReadEnglish(text);
}

std::u16string IntegerToText(int64_t value) {
    return ToText(value);
}

std::u16string DoubleToText(double value) {
    // Without a format, to_chars writes the shortest text that reads back as the same double, so
    // 0.1 stays "0.1".
    return ToText(value);
}

std::u16string DoubleToText(double value, char conversion, int precision) {
    const std::chars_format format = conversion == 'f'   ? std::chars_format::fixed
                                     : conversion == 'e' ? std::chars_format::scientific
                                                         : std::chars_format::general;
    // The clamp keeps the longest text, 1 + 309 + 1 + 100 = 411 characters, within ToText's
    // buffer.
    return ToText(value, format, std::clamp(precision, 0, kMaxPrecision));
}
