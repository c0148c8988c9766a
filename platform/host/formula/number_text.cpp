#include "host/formula/number_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "host/text.h"

namespace host {
namespace {

constexpr size_t kMostWholeDigits = 15;  // what a double is sure to hold
constexpr size_t kGroupDigits = 3;
constexpr size_t kShortestPhoneNumber = 7;
constexpr size_t kLongestNumber = 120;

// The parts of a number as it was written.
struct WrittenNumber {
    bool plus = false;
    bool minus = false;
    bool dollars = false;
    bool grouped = false;
    bool percent = false;
    size_t wholeDigits = 0;
    std::u16string_view whole;  // with its commas
    std::u16string_view fraction;
    std::u16string_view exponent;  // what follows the E
};

bool ReadWholePart(Scanner& scanner, WrittenNumber& number) {
    const std::u16string_view start = scanner.Rest();
    const std::u16string_view lead = scanner.TakeDigits();
    number.wholeDigits = lead.size();
    while (scanner.Take(u',')) {
        if (lead.empty() || lead.size() > kGroupDigits || scanner.TakeDigits().size() != kGroupDigits)
            return false;
        number.grouped = true;
        number.wholeDigits += kGroupDigits;
    }
    number.whole = start.substr(0, start.size() - scanner.Rest().size());
    return number.wholeDigits <= kMostWholeDigits && !(number.wholeDigits > 1 && lead.front() == u'0');
}

bool ReadExponent(Scanner& scanner, WrittenNumber& number) {
    number.exponent = scanner.Rest();
    const bool hasSign = scanner.Take(u'+') || scanner.Take(u'-');
    // Without a sign, only the usual form counts: "12E3" is more often a code than twelve thousand.
    return !scanner.TakeDigits().empty() && !number.grouped && !number.dollars && (hasSign || number.wholeDigits == 1);
}

std::optional<WrittenNumber> ReadNumber(std::u16string_view text) {
    Scanner scanner(text);
    WrittenNumber number;
    number.minus = scanner.Take(u'-');
    number.plus = !number.minus && scanner.Take(u'+');
    number.dollars = scanner.Take(u'$');
    if (number.dollars && !number.minus && !number.plus)
        number.minus = scanner.Take(u'-');
    if (!ReadWholePart(scanner, number))
        return std::nullopt;
    if (scanner.Take(u'.')) {
        number.fraction = scanner.TakeDigits();
        if (number.fraction.empty())
            return std::nullopt;
    }
    if (!scanner.Take(u'E'))
        number.percent = !number.dollars && scanner.Take(u'%');
    else if (!ReadExponent(scanner, number))
        return std::nullopt;
    if (!scanner.AtEnd() || (number.whole.empty() && number.fraction.empty()))
        return std::nullopt;
    return number;
}

bool IsPhoneNumber(const WrittenNumber& number, std::u16string_view text) {
    return number.plus && number.wholeDigits >= kShortestPhoneNumber && number.wholeDigits + 1 == text.size();
}

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The number when one rounding gives it: its digits make a whole number that a double holds exactly, and a power of
// ten that a double also holds exactly scales it. One multiplication or division rounds as reading the decimal would.
std::optional<double> ExactValueOf(const WrittenNumber& number, int scale) {
    constexpr int kLargestExactPower = static_cast<int>(std::size(kExactPowers)) - 1;
    constexpr size_t kMostExponentDigits = 4;

    // Fifteen digits make a whole number below 2^53.
    if (number.wholeDigits + number.fraction.size() > kMostWholeDigits)
        return std::nullopt;
    uint64_t digits = 0;
    for (const char16_t c : number.whole) {
        if (c != u',')
            digits = digits * 10 + static_cast<uint64_t>(c - u'0');
    }
    for (const char16_t c : number.fraction)
        digits = digits * 10 + static_cast<uint64_t>(c - u'0');
    Scanner exponent(number.exponent);
    const bool negativeExponent = exponent.Take(u'-');
    exponent.Take(u'+');
    const std::u16string_view exponentDigits = exponent.Rest();
    if (exponentDigits.size() > kMostExponentDigits)
        return std::nullopt;
    int power = 0;
    for (const char16_t c : exponentDigits)
        power = power * 10 + (c - u'0');
    scale += negativeExponent ? -power : power;
    if (scale < -kLargestExactPower || scale > kLargestExactPower)
        return std::nullopt;
    const auto whole = static_cast<double>(digits);
    return scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
}

// A percentage is scaled in decimal, so that 12% is the very double that 0.12 is.
std::optional<double> ValueOf(const WrittenNumber& number) {
    constexpr int kPercentScale = -2;
    const int scale = -static_cast<int>(number.fraction.size()) + (number.percent ? kPercentScale : 0);
    if (const std::optional<double> exact = ExactValueOf(number, scale))
        return number.minus && *exact != 0 ? -*exact : *exact;

    std::array<char, kLongestNumber + 8> plain;
    char* end = plain.data();
    const auto append = [&](std::u16string_view part) {
        for (const char16_t c : part) {
            if (c != u',')
                *end++ = static_cast<char>(c);
        }
    };
    append(number.whole);
    append(u".");
    append(number.fraction);
    append(number.percent ? u"e-2" : number.exponent.empty() ? u"" : u"e");
    append(number.exponent);

    double value = 0;
    if (std::from_chars(plain.data(), end, value).ec != std::errc())
        return std::nullopt;
    return number.minus && value != 0 ? -value : value;
}

ImpliedFormat FormatOf(const WrittenNumber& number) {
    const bool decimals = !number.fraction.empty();
    if (!number.exponent.empty())
        return ImpliedFormat::Scientific;
    if (number.percent)
        return decimals ? ImpliedFormat::PercentDecimals : ImpliedFormat::Percent;
    if (number.dollars)
        return decimals ? ImpliedFormat::DollarsDecimals : ImpliedFormat::Dollars;
    if (number.grouped)
        return decimals ? ImpliedFormat::ThousandsDecimals : ImpliedFormat::Thousands;
    return ImpliedFormat::None;
}

}  // namespace

std::optional<Constant> RecogniseNumber(std::u16string_view text) {
    if (text.size() > kLongestNumber)
        return std::nullopt;
    const std::optional<WrittenNumber> number = ReadNumber(text);
    if (!number || IsPhoneNumber(*number, text))
        return std::nullopt;
    const std::optional<double> value = ValueOf(*number);
    if (!value)
        return std::nullopt;
    return Constant{ConstantType::Number, *value, FormatOf(*number)};
}

}  // namespace host
