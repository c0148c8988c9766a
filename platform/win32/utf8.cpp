/*
 * Converts text between UTF-8 and UTF-16 and finds how much of a byte string is valid UTF-8.
 * Broken input never fails a conversion: malformed bytes and unpaired surrogates become U+FFFD.
 * DecodeSequence reads one UTF-8 sequence for both AppendWide and ValidUtf8Length, and
 * AppendCodePoint writes the code points that AppendUtf8 puts together. ASCII takes faster paths
 * that handle several characters at a time.
 */
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "win32/code_page.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The top bit of each byte of a word, which ASCII leaves clear.
constexpr uint64_t kHighBits = 0x8080808080808080;
constexpr ptrdiff_t kWordBytes = sizeof(uint64_t);
constexpr ptrdiff_t kHalfWordBytes = sizeof(uint32_t);

// Gives each of the four bytes in the low half of a little-endian word a unit of its own.
constexpr uint64_t SpreadBytes(uint64_t bytes) {
    // For "ABCD", 0x44434241 becomes 0x0000444300004241 here and 0x0044004300420041 below, which
    // lies in memory as four UTF-16 units.
    bytes = (bytes | bytes << 16) & 0x0000FFFF0000FFFF;
    return (bytes | bytes << 8) & 0x00FF00FF00FF00FF;
}

constexpr bool IsScalarValue(char32_t code) {
    return code < kFirstHighSurrogate || (code > kLastLowSurrogate && code <= kLastCodePoint);
}

struct Sequence {
    char32_t code = kReplacement;
    // 0 when the bytes are malformed or cut short.
    size_t length = 0;
};

// `text` starts with a byte that is not ASCII.
Sequence DecodeSequence(std::string_view text) {
    // A code below its length's minimum was written longer than needed: C0 80 would give 0, and is
    // rejected.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || length > text.size())
        return {};
    // The mask drops the length bits of the lead. E2 82 AC starts as 0x2, then becomes 0x82 and
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return {};
        code = code << 6 | (text[i] & 0x3F);
    }
    return code >= kSmallestOfLength[length] && IsScalarValue(code) ? Sequence{code, length} : Sequence{};
}

// Needs room for two units. U+1F600 less 0x10000 is 0xF600, whose top bits 0x3D give D83D and
// whose low ten bits 0x200 give DE00.
char16_t* Put(char16_t* out, char32_t code) {
    if (code >= kFirstSupplementary) {
        *out++ = static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstSupplementary) >> 10));
        code = kFirstLowSurrogate + (code & 0x3FF);
    }
    *out++ = static_cast<char16_t>(code);
    return out;
}

}  // namespace

void AppendCodePoint(std::u16string& out, char32_t code) {
    char16_t units[2];
    out.append(units, Put(units, IsScalarValue(code) ? code : kReplacement) - units);
}

void AppendCodePoint(std::string& out, char32_t code) {
    constexpr unsigned char kLeadOfTail[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(code))
        code = kReplacement;
    int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
    // U+20AC has a tail of 2: the lead is E0 | 2 = E2, then each round takes six bits more, 82 and
    // AC.
    out += static_cast<char>(kLeadOfTail[tail] | code >> 6 * tail);
    while (tail-- > 0)
        out += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
}

void AppendWide(std::u16string& out, std::string_view utf8) {
    // No sequence gives more units than it has bytes.
    const size_t start = out.size();
    out.resize(start + utf8.size());
    char16_t* next = out.data() + start;
    const auto* read = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = read + utf8.size();
    // Runs of ASCII, the bulk of most pages, are widened eight bytes at a time while eight are left, then four. Most
    // names and values are shorter than eight.
    constexpr bool kByWords = std::endian::native == std::endian::little;
    while (kByWords && end - read >= kWordBytes) {
        uint64_t word;
        std::memcpy(&word, read, kWordBytes);
        if (word & kHighBits)
            break;
        const uint64_t units[] = {SpreadBytes(word & 0xFFFFFFFF), SpreadBytes(word >> 32)};
        std::memcpy(next, units, sizeof units);
        read += kWordBytes;
        next += kWordBytes;
    }
    if (kByWords && end - read >= kHalfWordBytes) {
        uint32_t half;
        std::memcpy(&half, read, kHalfWordBytes);
        if (!(half & static_cast<uint32_t>(kHighBits))) {
            const uint64_t units = SpreadBytes(half);
            std::memcpy(next, &units, sizeof units);
            read += kHalfWordBytes;
            next += kHalfWordBytes;
        }
    }
    while (read < end) {
        if (*read < 0x80) {
            *next++ = *read++;
            continue;
        }
        const Sequence sequence =
            DecodeSequence({reinterpret_cast<const char*>(read), static_cast<size_t>(end - read)});
        next = Put(next, sequence.code);
        // A malformed byte gives one U+FFFD and is stepped over alone, so decoding resumes at the
        // very next byte; a step of 0 would loop forever.
        read += std::max<size_t>(sequence.length, 1);
    }
    out.resize(static_cast<size_t>(next - out.data()));
}

void AppendUtf8(std::string& out, std::u16string_view text) {
    char ascii[256];
    for (size_t i = 0; i < text.size(); ++i) {
        // Runs of ASCII, the bulk of most text, go in a piece at a time.
        size_t count = 0;
        while (i < text.size() && text[i] < 0x80 && count < std::size(ascii))
            ascii[count++] = static_cast<char>(text[i++]);
        if (count > 0) {
            out.append(ascii, count);
            // The inner loop stopped on the first unit not taken, and the outer ++i would skip it.
            --i;
            continue;
        }
        char32_t code = text[i];
        // A high surrogate at the very end sees 0 here and is treated as unpaired.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if ((code & 0xFC00) == kFirstHighSurrogate && (next & 0xFC00) == kFirstLowSurrogate) {
            // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
            code = kFirstSupplementary + ((code & 0x3FF) << 10 | (next & 0x3FF));
            ++i;
        }
        // A surrogate left alone is no scalar value, so this writes U+FFFD.
        AppendCodePoint(out, code);
    }
}

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string wide;
    AppendWide(wide, text);
    return wide;
}

std::string WideToUtf8(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    AppendUtf8(utf8, text);
    return utf8;
}

size_t ValidUtf8Length(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // With fewer than eight bytes left the word keeps its high bits set, so the eight-byte
        // step cannot run past the end.
        uint64_t word = kHighBits;
        if (text.size() - i >= sizeof word)
            std::memcpy(&word, text.data() + i, sizeof word);
        const size_t step = !(word & kHighBits) ? sizeof word
                            : !(text[i] & 0x80) ? 1
                                                : DecodeSequence(text.substr(i)).length;
        // Also stops at a sequence cut short by the end of the text, so the result lies between
        // whole sequences.
        if (step == 0)
            break;
        i += step;
    }
    return i;
}
