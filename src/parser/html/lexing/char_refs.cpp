#include "parser/html/lexing/char_refs.h"

#include <bit>
#include <cstring>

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

// A reference that pages write in cell after cell, with the character that reading it in full gives.
struct CommonRef {
    // Its bytes, from the '&' to the ';', as a word would load them, and the mask of those bytes.
    uint64_t word = 0;
    uint64_t mask = 0;
    size_t length = 0;
    char code = 0;
};

constexpr CommonRef MakeCommonRef(std::string_view text, char code) {
    CommonRef common{.length = text.size(), .code = code};
    for (size_t at = 0; at < text.size(); ++at) {
        common.word |= uint64_t{static_cast<unsigned char>(text[at])} << 8 * at;
        common.mask |= uint64_t{0xFF} << 8 * at;
    }
    return common;
}

constexpr CommonRef kCommonRefs[] = {
    MakeCommonRef("&amp;", '&'),
    MakeCommonRef("&lt;", '<'),
    MakeCommonRef("&gt;", '>'),
    MakeCommonRef("&quot;", '"'),
};

// Matched a word at a time in the buffered text, which may be read kReadAhead bytes past its end. A match lies
// within the text, since the 0 byte that ends it is in no reference.
const CommonRef* FindCommonRef(const StreamIn& input) {
    static_assert(std::endian::native == std::endian::little && StreamIn::kReadAhead >= sizeof(uint64_t));
    uint64_t word;
    std::memcpy(&word, input.Cursor(), sizeof word);
    for (const CommonRef& common : kCommonRefs) {
        if ((word & common.mask) == common.word)
            return &common;
    }
    return nullptr;
}

}  // namespace

void ReadCharRef(StreamIn& input, CharRefPlace place, const Settings& settings, std::string& out) {
    // An ampersand that must be written as a reference again takes the long way.
    if (const CommonRef* common = FindCommonRef(input); common && (common->code != '&' || settings.quoteAmpersand)) {
        input.Skip(common->length);
        out += common->code;
        return;
    }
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
