/*
 * Reads colour texts into COLORREF values. ParseColorCode drops the spaces and picks a reader by
 * prefix; the hash reader then picks the three or six digit form by length. A text of the wrong
 * shape gives kNotAColor, whereas a bad digit or component inside the right shape counts 0.
 */
#include "base/values/color_code.h"

#include "base/values/numbers.h"

namespace {

constexpr WStringView kRgbFunction = u"rgb(";

uint32_t DigitAt(WStringView digits, size_t index) {
    return index < digits.size() ? HexDigitValue(digits[index], 0) : 0;
}

COLORREF ParseHashColor(WStringView text) {
    if (text.size() > WStringView(u"#rrggbb").size())
        return kNotAColor;
    const WString digits = ReplaceAll(text, u"#", u"");
    if (digits.size() == 3)
        return ParseShortHexColor(digits);
    return digits.size() == 6 ? ParseHexColor(digits) : kNotAColor;
}

COLORREF ParseRgbArguments(WStringView text) {
    const WString arguments = StripCommentMarkup(ReplaceAll(text, u")", u""));
    const std::vector<WStringView> parts = SplitByString(arguments, u",");
    if (parts.size() < 3)
        return kNotAColor;
    // A part that is not a whole number counts 0, so "rgb(255,x,0)" is pure red; parts after the
    // third are ignored.
    const auto component = [&parts](size_t index) { return ParseInt(parts[index]).value_or(0); };
    return RGB(component(0), component(1), component(2));
}

}  // namespace

COLORREF ParseShortHexColor(WStringView digits) {
    // Each digit is doubled: a is 10, and 10 * 0x11 gives 0xAA.
    return RGB(DigitAt(digits, 0) * 0x11, DigitAt(digits, 1) * 0x11, DigitAt(digits, 2) * 0x11);
}

COLORREF ParseHexColor(WStringView digits) {
    const auto byteAt = [digits](size_t index) { return DigitAt(digits, index) << 4 | DigitAt(digits, index + 1); };
    return RGB(byteAt(0), byteAt(2), byteAt(4));
}

COLORREF ParseColorCode(WStringView text) {
    const WString compact = ReplaceAll(text, u" ", u"");
    if (compact.starts_with('#'))
        return ParseHashColor(compact);
    if (compact.starts_with(kRgbFunction))
        return ParseRgbArguments(WStringView(compact).substr(kRgbFunction.size()));
    return kNotAColor;
}
