#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

// The local code page is UTF-8; a text that is not valid in it is decoded by guess.
inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_SHIFT_JIS = 932;
inline constexpr UINT CP_GBK = 936;
inline constexpr UINT CP_UTF16LE = 1200;
inline constexpr UINT CP_UTF16BE = 1201;
inline constexpr UINT CP_WESTERN = 1252;
inline constexpr UINT CP_UTF32LE = 12000;
inline constexpr UINT CP_UTF32BE = 12001;
inline constexpr UINT CP_UTF7 = 65000;
inline constexpr UINT CP_UTF8 = 65001;

// Whether the code page's text is written in 16- or 32-bit units.
constexpr bool IsWideCodePage(UINT codePage) {
    return codePage == CP_UTF16LE || codePage == CP_UTF16BE || codePage == CP_UTF32LE || codePage == CP_UTF32BE;
}

// The code page that a charset claim gives a text, or nothing when the claim cannot be true of it. Text in 16- or
// 32-bit units has zero bytes, as markup and Latin letters have them in those units; a text without any reads as
// ASCII, or as some 8-bit code page, and a claim of such units is false for it.
std::optional<UINT> CodePageClaimedFor(UINT claimed, std::string_view text);

constexpr UINT GetACP() {
    return CP_UTF8;
}

// Nothing for a code page that is not known. Bytes that mean nothing in the code page give U+FFFD.
std::optional<std::u16string> MultiByteToWideChar(UINT codePage, std::string_view bytes);

// Malformed sequences and lone surrogates give U+FFFD.
std::u16string Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::u16string_view text);
void AppendWide(std::u16string& out, std::string_view utf8);
void AppendUtf8(std::string& out, std::u16string_view text);
void AppendCodePoint(std::u16string& out, char32_t code);
void AppendCodePoint(std::string& out, char32_t code);

std::u16string LocalToWide(std::string_view text);
inline std::string WideToLocal(std::u16string_view text) {
    return WideToUtf8(text);
}

// How many bytes at the start of the text are whole, well-formed UTF-8 sequences.
size_t ValidUtf8Length(std::string_view text);

// The code page that a charset label such as "windows-1251" or "Shift_JIS" names.
std::optional<UINT> CodePageOfCharset(std::string_view label);

// The code page that the statistics of the bytes point to.
std::optional<UINT> DetectCodePage(std::string_view bytes);
