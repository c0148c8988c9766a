#include <algorithm>
#include <charconv>
#include <cmath>

#include "nvo/number_format.h"
#include "win32/number_text.h"

namespace {

// Laid out as "%.*g" would, but without the digits that a number does not need in order to read back as itself.
// Every number is saved through here, so the common case stays in a buffer of bytes.
std::u16string GeneralText(double value, int digits) {
    constexpr int kSmallestPlainExponent = -4;
    if (!std::isfinite(value))
        return DoubleToText(value, 'g', digits);

    char text[64];
    std::string_view shortest(text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr);
    const size_t exponentAt = shortest.find('e');
    const auto neededDigits =
        std::count_if(shortest.begin(), shortest.begin() + exponentAt, [](char c) { return c != '-' && c != '.'; });
    // The very largest numbers would be rounded to one that does not exist.
    if (neededDigits > digits) {
        const std::u16string rounded = DoubleToText(value, 'g', digits);
        return ReadDoublePrefix(rounded).overflowed ? std::u16string(shortest.begin(), shortest.end()) : rounded;
    }
    std::string_view exponentText = shortest.substr(exponentAt + 1);
    exponentText.remove_prefix(exponentText.starts_with('+'));
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponent >= kSmallestPlainExponent && exponent < digits)
        shortest = {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
    return {shortest.begin(), shortest.end()};
}

}  // namespace

HRESULT VDS_TextToDbl(const char16_t* text, double* out) {
    if (!text || !out)
        return E_INVALIDARG;
    const NumberPrefix<double> number = ReadEnglishNumber(text);
    if (number.length == 0)
        return DISP_E_TYPEMISMATCH;
    if (number.overflowed)
        return DISP_E_OVERFLOW;
    *out = number.value;
    return S_OK;
}

double dbl_round(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    const double rounded = std::round(value * scale) / scale;
    return std::isfinite(rounded) ? rounded : value;
}

int _ftog(double value, char16_t* buffer, int digits, int capacity) {
    if (capacity <= 0)
        return 0;
    std::u16string text = GeneralText(value, std::min(digits, std::numeric_limits<double>::max_digits10));
    std::ranges::replace(text, u'e', u'E');
    const size_t length = text.copy(buffer, static_cast<size_t>(capacity) - 1);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}
