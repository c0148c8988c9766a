/*
 * Turns CSS text into colours, plain characters, font faces and error codes, keeping no state
 * between calls. A colour is tried as a hash, as rgb(), as a system name and last as a CSS name.
 * Quoted text and font families share one pass over the escapes, and any quotes or excess length
 * are taken off before that pass runs.
 */
#include "import/model/css_text.h"

#include <algorithm>

#include "base/values/color_code.h"
#include "base/values/numbers.h"
#include "css/vocabulary/vocabulary.h"
#include "nvo/tokens.h"
#include "win32/screen.h"

namespace {

// In the order of the platform's colour indexes.
constexpr WStringView kSystemColors[] = {
    u"scrollBar",
    u"background",
    u"activeCaption",
    u"inactiveCaption",
    u"menu",
    u"window",
    u"windowFrame",
    u"menuText",
    u"windowText",
    u"captionText",
    u"activeBorder",
    u"inactiveBorder",
    u"appWorkspace",
    u"highlight",
    u"highlightText",
    u"btnFace",
    u"btnShadow",
    u"grayText",
    u"btnText",
    u"inactiveCaptionText",
    u"btnHighlight",
    u"3dDkShadow",
    u"3dLight",
    u"infoText",
    u"infoBk",
    u"hotLight",
    u"gradientActiveCaption",
    u"gradientInactiveCaption",
    u"menuHighlight",
    u"menuBar",
};

// Shifts in four bits per digit, so beyond eight digits only the last eight count.
uint32_t HexValue(WStringView digits) {
    uint32_t value = 0;
    for (const char16_t digit : digits)
        value = value << 4 | static_cast<uint32_t>(HexDigitValue(digit, 0));
    return value;
}

// Reads just the leading run of hex digits and ignores what follows; with no digit at all there is
// no colour.
std::optional<COLORREF> ParseHashColor(WStringView text) {
    const WStringView digits(text.begin(), std::ranges::find_if_not(text, IsHexDigit));
    if (digits.empty())
        return std::nullopt;
    if (digits.size() == 3)
        return ParseShortHexColor(digits);
    // The number is 0xRRGGBB while a COLORREF keeps red in its low byte, so the B and R accessors
    // swap roles: "FF8000" has 0xFF where GetBValue looks, and that becomes red.
    const uint32_t rgb = HexValue(digits);
    return RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb));
}

COLORREF ParseRgbArguments(WStringView text) {
    constexpr WStringView kSeparators = u", ";
    // Each call moves `text` past one number. The min turns a failed search, npos, into the end of
    // the text, so remove_prefix never goes beyond it.
    const auto nextChannel = [&] {
        text.remove_prefix(std::min(text.find_first_not_of(kSeparators), text.size()));
        const auto channel = static_cast<uint8_t>(_wtoi(text));
        text.remove_prefix(std::min(text.find_first_of(kSeparators), text.size()));
        return channel;
    };
    const uint8_t red = nextChannel();
    const uint8_t green = nextChannel();
    // Red and green are read beforehand because the order in which arguments are evaluated is not
    // fixed.
    return RGB(red, green, nextChannel());
}

// The digits of a character code, or nothing. One that starts with a letter must be whole and in capitals, as "B144" is
// and "dddd" is not.
WStringView CodeAtStartOf(WStringView text) {
    // Needs a text that is not empty. Fewer than four digits pass only at the very end of the
    // text: "22" is a code there, "22 x" is not.
    constexpr size_t kCodeLength = 4;
    const WStringView digits = text.substr(0, kCodeLength);
    if (IsAsciiDigit(digits.front()))
        return std::ranges::all_of(digits, IsHexDigit) ? digits : WStringView();
    const bool isCode = digits.size() == kCodeLength && digits.find_first_not_of(u"0123456789ABCDEF") == digits.npos;
    return isCode ? digits : WStringView();
}

char16_t CharacterOfEscape(WStringView digits) {
    const auto code = static_cast<char16_t>(HexValue(digits));
    // The half-width yen sign, as from "00A5", becomes the full-width one.
    return code == u'¥' ? u'￥' : code;
}

}  // namespace

std::optional<COLORREF> ParseCssColor(WStringView text) {
    constexpr WStringView kRgb = u"rgb(";
    if (text.starts_with(u'#'))
        return ParseHashColor(text.substr(1));
    if (text.starts_with(kRgb) && text.size() > kRgb.size() + 1)
        return ParseRgbArguments(text.substr(kRgb.size()));
    for (int index = 0; index < std::ssize(kSystemColors); ++index) {
        if (EqualsNoCase(kSystemColors[index], text))
            return GetSysColor(index);
    }
    const COLORREF named = CssVocabulary::FindNamedColor(text);
    return named != kNotAColor && text == ToLowerAscii(text) ? std::optional(named) : std::nullopt;
}

// A backslash before anything but a code or another backslash is dropped: \m gives m, \0041 gives
// A, and \\m gives \m. One at the very end stays.
WString UnescapeCssText(WStringView text) {
    WString out;
    bool isEscaped = false;  // the next character is the second of a doubled backslash
    while (!text.empty()) {
        const char16_t c = text.front();
        text.remove_prefix(1);
        const bool startsEscape = c == u'\\' && !isEscaped;
        isEscaped = startsEscape && text.starts_with(u'\\');
        if (c != u'\\' || text.empty() || text.front() == u'\\') {
            out += c;
        } else if (const WStringView code = startsEscape ? CodeAtStartOf(text) : u""; !code.empty()) {
            // A zero would cut the text short wherever it goes on as a C string.
            if (const char16_t escaped = CharacterOfEscape(code))
                out += escaped;
            // The digits are consumed even when a zero code wrote nothing.
            text.remove_prefix(code.size());
        }
    }
    return out;
}

WStringView WithoutQuotes(WStringView text) {
    // The size test keeps a lone quote from pairing with itself.
    if (text.size() >= 2 && text.front() == text.back() && (text.front() == u'"' || text.front() == u'\''))
        return text.substr(1, text.size() - 2);
    return text;
}

WString UnquoteCssText(WStringView text) {
    // Quotes go first, so a quote written as \0022 at either end survives as a character.
    return UnescapeCssText(WithoutQuotes(text));
}

WString ResolveFontFace(WStringView family) {
    // Cut by the longest escape, 31 * 5 = 155 characters, so that a name written wholly in escapes
    // still yields 31.
    const WString requested = UnescapeCssText(family.substr(0, kLongestFontFace * kLongestCssEscape));
    const WString face = GetTextFaceW(requested).substr(0, kLongestFontFace);
    return face.empty() ? requested : face;
}

std::optional<int> ErrorLiteralToCode(WStringView text) {
    // The null after the last literal ends the loop.
    for (int code = 1; const char16_t* literal = GetErrorLiteral(code); ++code) {
        if (EqualsNoCase(literal, text))
            return code;
    }
    return std::nullopt;
}
