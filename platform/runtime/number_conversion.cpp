#include <algorithm>
#include <cmath>

#include "nvo/number_format.h"
#include "win32/number_text.h"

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
    std::u16string text = DoubleToText(value, 'g', digits);
    std::ranges::replace(text, u'e', u'E');
    const size_t length = text.copy(buffer, static_cast<size_t>(capacity) - 1);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}
