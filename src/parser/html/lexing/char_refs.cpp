#include "parser/html/lexing/char_refs.h"

#include "parser/decode/unicode.h"
#include "parser/html/dictionary/entities.h"
#include "parser/html/lexing/legacy_characters.h"

namespace html {
namespace {

// A reference that has been looked at, but not yet taken from the input.
struct CharRef {
    // 0 when it names no character.
    char32_t code = 0;
    // From the '&' up to and including the ';', if there is one.
    size_t length = 0;
    bool isNumeric = false;
    bool isClosed = false;
};

// A number too large for a character stops growing there.
char32_t PeekNumber(StreamIn& input, size_t& ahead, int base) {
    char32_t code = 0;
    for (int digit; (digit = HexDigitValue(input.Peek(ahead), base)) < base; ++ahead)
        code = std::min<char32_t>(code * base + digit, unicode::kLastCodePoint + 1);
    return code;
}

CharRef PeekCharRef(StreamIn& input, size_t ampersand, const Settings& settings) {
    CharRef reference;
    size_t ahead = ampersand + 1;
    reference.isNumeric = input.Peek(ahead) == '#';
    if (reference.isNumeric) {
        const int marker = input.Peek(++ahead);
        const bool isHexadecimal = marker == 'x' || (marker == 'X' && !settings.inputXml);
        ahead += isHexadecimal;
        reference.code = PeekNumber(input, ahead, isHexadecimal ? 16 : 10);
    } else {
        const std::string_view name = input.PeekRun(ahead, kNameCharacters);
        ahead += name.size();
        reference.code = LookupEntity(name);
    }
    reference.isClosed = input.Peek(ahead) == ';';
    reference.length = ahead + reference.isClosed - ampersand;
    return reference;
}

// Spreadsheet programs write a character above U+FFFF as two references, one for each surrogate.
void JoinLowSurrogate(StreamIn& input, const Settings& settings, CharRef& high) {
    if (!high.isClosed || input.Peek(high.length) != '&')
        return;
    const CharRef low = PeekCharRef(input, high.length, settings);
    if (low.isClosed && unicode::IsLowSurrogate(low.code)) {
        high.code = unicode::JoinSurrogates(high.code, low.code);
        high.length += low.length;
    }
}

bool IsAccepted(const CharRef& reference, StreamIn& input, CharRefPlace place) {
    if (reference.code == 0 || reference.isClosed)
        return reference.code != 0;
    // "?a=1&copy=2" is a query, not a copyright sign.
    if (place == CharRefPlace::AttributeValue && !reference.isNumeric && input.Peek(reference.length) == '=')
        return false;
    return reference.code <= 0xFF;
}

}  // namespace

void ReadCharRef(StreamIn& input, CharRefPlace place, const Settings& settings, std::string& out) {
    CharRef reference = PeekCharRef(input, 0, settings);
    if (unicode::IsHighSurrogate(reference.code))
        JoinLowSurrogate(input, settings, reference);
    if (!IsAccepted(reference, input, place)) {
        out += input.PeekText(reference.length);
        input.Skip(reference.length);
        return;
    }
    input.Skip(reference.length);

    const char32_t code = C1ToWindows1252(reference.code);
    if (code == kNoBreakSpace && place == CharRefPlace::PreformattedText)
        out += ' ';
    else if (code == '&' && !settings.quoteAmpersand)
        out += "&amp;";
    else if (code < 0x80 && code != 0)
        out += static_cast<char>(code);
    else if (code != 0)
        AppendCodePoint(out, unicode::OrReplacement(code));
}

}  // namespace html
