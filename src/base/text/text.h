#pragma once

// Routines on UTF-16 and 8-bit text. Case is that of ASCII letters only.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/values/golden_mix.h"
#include "win32/code_page.h"

using WString = std::u16string;
using WStringView = std::u16string_view;

// A null text reads as empty.
constexpr WStringView ViewOf(const char16_t* text) {
    return text ? text : u"";
}
constexpr std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

// Whether two texts hold the same units, compared as memory, which is quicker than the unit by unit comparison of
// the standard wide views.
inline bool TextEquals(WStringView left, WStringView right) {
    return left.size() == right.size() &&
           (left.empty() || std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) == 0);
}
inline bool TextEquals(std::string_view left, std::string_view right) {
    return left == right;
}

constexpr bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char32_t c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

constexpr bool IsAsciiSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// ASCII and Unicode white space, but not the no-break spaces.
constexpr bool IsSpace(char16_t c) {
    if (c < 0x80)
        return IsAsciiSpace(c);
    return c == 0x85 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x2028 || c == 0x2029 ||
           c == 0x205F || c == 0x3000;
}

inline constexpr char16_t kNoBreakSpace = 0xA0;

constexpr int HexDigitValue(char32_t c, int fallback) {
    if (IsAsciiDigit(c))
        return static_cast<int>(c - '0');
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? static_cast<int>((c | 0x20) - 'a' + 10) : fallback;
}

constexpr bool IsHexDigit(char32_t c) {
    return HexDigitValue(c, -1) >= 0;
}

template <std::integral Char>
constexpr Char LowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c;
}

WString ToLowerAscii(WStringView text);
std::string ToLowerAscii(std::string_view text);

// Negative, zero or positive as `left` sorts before, with or after `right`.
int CompareNoCase(WStringView left, WStringView right);

bool EqualsNoCase(WStringView left, WStringView right);
bool EqualsNoCase(std::string_view left, std::string_view right);
bool StartsWithNoCase(WStringView text, WStringView prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(WStringView text, WStringView suffix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
size_t FindNoCase(WStringView text, WStringView wanted, size_t from = 0);
size_t FindNoCase(std::string_view text, std::string_view wanted, size_t from = 0);

inline bool Contains(WStringView text, WStringView wanted) {
    return text.find(wanted) != WStringView::npos;
}
inline bool Contains(std::string_view text, std::string_view wanted) {
    return text.find(wanted) != std::string_view::npos;
}

// The text without white space at its ends, as a view into it and as a copy.
WStringView Trim(WStringView text);
std::string_view Trim(std::string_view text);
inline WString TrimCopy(WStringView text) {
    return WString(Trim(text));
}

WString ReplaceAll(WStringView text, WStringView find, WStringView replacement);

// Removes each "/*" ... "*/". A comment that is never closed stays.
void StripBlockComments(WString& text);

// Prepares style text: drops "<!--", "-->" and block comments, and trims. Tabs and line breaks are dropped inside
// quotes; outside quotes they still part words, as one space.
WString StripCommentMarkup(WStringView text);

// The non-empty pieces between separators, as views into the text.
std::vector<WStringView> SplitByString(WStringView text, WStringView separator, bool keepSeparator = false);

// The same, but a separator inside "..." or '...' does not count. The quotes stay in the pieces.
std::vector<WStringView> SplitByChar(WStringView text, char16_t separator);

// Not empty, and only digits and points after an optional '-'.
bool IsNumericString(WStringView text);

inline WString Utf8OrLocalToWString(std::string_view text, bool utf8) {
    return utf8 ? Utf8ToWide(text) : LocalToWide(text);
}

// Lets a hashed container with string keys be searched with a view: unordered_map<WString, T, TextHash,
// TextEqual>.
struct TextHash {
    using is_transparent = void;
    size_t operator()(WStringView text) const { return std::hash<WStringView>()(text); }
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The top `bits` bits of the key mixed by the golden ratio, for a table of 2^bits slots: keys that lie close
// together, such as the addresses of a page's blocks, still spread over the slots.
constexpr size_t MixedSlot(uint64_t key, int bits) {
    return static_cast<size_t>(GoldenMix(key) >> (64 - bits));
}

// A hash for the many short texts of a page that caches look up, worked out inline a word at a time rather than
// through a call for each. The caches that use it never list their entries, so its order shows nowhere.
template <class Char>
[[gnu::always_inline]] inline size_t QuickTextHash(std::basic_string_view<Char> text) {
    constexpr uint64_t kMixer = 0xFF51AFD7ED558CCD;
    constexpr size_t kUnitsPerWord = sizeof(uint64_t) / sizeof(Char);
    uint64_t hash = GoldenMix(text.size());
    const Char* unit = text.data();
    size_t left = text.size();
    for (; left >= kUnitsPerWord; left -= kUnitsPerWord, unit += kUnitsPerWord) {
        uint64_t word;
        std::memcpy(&word, unit, sizeof word);
        hash = GoldenMix(hash ^ word);
        hash ^= hash >> 29;
    }
    uint64_t tail = 0;
    for (; left > 0; --left)
        tail = tail << 8 * sizeof(Char) | static_cast<std::make_unsigned_t<Char>>(*unit++);
    // Every bit reaches the low ones, which pick the slots.
    hash = GoldenMix(hash ^ tail);
    hash ^= hash >> 33;
    hash *= kMixer;
    return hash ^ hash >> 33;
}
[[gnu::always_inline]] inline size_t QuickTextHash(WStringView text) {
    return QuickTextHash<char16_t>(text);
}
[[gnu::always_inline]] inline size_t QuickTextHash(std::string_view bytes) {
    return QuickTextHash<char>(bytes);
}

// The equality of such containers, which takes any text that converts to a view.
struct TextEqual {
    using is_transparent = void;
    bool operator()(WStringView left, WStringView right) const { return TextEquals(left, right); }
    bool operator()(std::string_view left, std::string_view right) const { return left == right; }
};
