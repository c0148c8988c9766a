#pragma once

// Tests and widening of 8-bit text that is mostly ASCII, eight bytes at a time.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// The top bit of each byte of a word: a word without any of them holds eight ASCII bytes.
inline constexpr uint64_t kHighBitOfEachByte = 0x8080808080808080;

constexpr bool IsAsciiWord(uint64_t word) {
    return (word & kHighBitOfEachByte) == 0;
}

// Whether every byte of the text is below 0x80.
inline bool IsAscii(std::string_view text) {
    uint64_t bits = 0;
    size_t at = 0;
    for (; text.size() - at >= sizeof bits; at += sizeof bits) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        bits |= word;
    }
    for (; at < text.size(); ++at)
        bits |= static_cast<unsigned char>(text[at]);
    return IsAsciiWord(bits);
}

namespace ascii_detail {

using Bytes4 = unsigned char __attribute__((vector_size(4)));
using Bytes8 = unsigned char __attribute__((vector_size(8)));
using Units4 = uint16_t __attribute__((vector_size(8)));
using Units8 = uint16_t __attribute__((vector_size(16)));

// Widens the group of `kCount` bytes at `at` and gives its bytes, for the caller to look for one that is not ASCII.
template <size_t kCount>
[[gnu::always_inline]] inline uint64_t WidenGroup(const char* source, char16_t* units, size_t at) {
    using Bytes = std::conditional_t<kCount == 8, Bytes8, Bytes4>;
    using Units = std::conditional_t<kCount == 8, Units8, Units4>;
    Bytes group;
    std::memcpy(&group, source + at, kCount);
    // Each byte is followed by a zero byte, which is what widening an ASCII byte gives in this byte order.
    static_assert(std::endian::native == std::endian::little);
    const Bytes zero{};
    Units wide;
    if constexpr (kCount == 8) {
        const auto pairs = __builtin_shufflevector(group, zero, 0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
        std::memcpy(&wide, &pairs, sizeof wide);
    } else {
        const auto pairs = __builtin_shufflevector(group, zero, 0, 4, 1, 5, 2, 6, 3, 7);
        std::memcpy(&wide, &pairs, sizeof wide);
    }
    std::memcpy(units + at, &wide, sizeof wide);
    std::conditional_t<kCount == 8, uint64_t, uint32_t> word;
    std::memcpy(&word, &group, kCount);
    return word;
}

}  // namespace ascii_detail

// Widens the bytes into `units`, which has room for a unit for each byte: eight bytes, or four, at a time; a text that
// is not a multiple of that takes its last group again, over the units already written. False if a byte is not
// ASCII, and then the units hold nothing of use.
[[gnu::always_inline]] inline bool WidenAscii(std::string_view bytes, char16_t* units) {
    using ascii_detail::WidenGroup;
    const char* source = bytes.data();
    const size_t size = bytes.size();
    if (size >= 8) {
        uint64_t bits = 0;
        for (size_t at = 0; at < size; at += 8)
            bits |= WidenGroup<8>(source, units, std::min(at, size - 8));
        return IsAsciiWord(bits);
    }
    if (size >= 4)
        return IsAsciiWord(WidenGroup<4>(source, units, 0) | WidenGroup<4>(source, units, size - 4));
    unsigned bits = 0;
    for (size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(source[at]);
        bits |= byte;
        units[at] = byte;
    }
    return IsAsciiWord(bits);
}
