/*
 * Compile-time tests and arithmetic for UTF-16 surrogates, UTF-8 continuation bytes and the limits
 * of valid code points.
 */
#pragma once

namespace unicode {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

// Checks nothing, so both halves must already have passed the tests above. 0xD83D and 0xDE00 give
// 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high & 0x3FF) << 10 | (low & 0x3FF));
}

constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code itself when it is a character, else U+FFFD.
constexpr char32_t OrReplacement(char32_t code) {
    const bool isInvalid =
        IsHighSurrogate(code) || IsLowSurrogate(code) || code == 0xFFFE || code == 0xFFFF || code > kLastCodePoint;
    return isInvalid ? kReplacementCharacter : code;
}

}  // namespace unicode
