#include "host/formula/number_text.h"

#include <array>
#include <charconv>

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

// A percentage is scaled in decimal, so that 12% is the very double that 0.12 is.
std::optional<double> ValueOf(const WrittenNumber& number) {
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
