#pragma once

#include <cstdint>

namespace cssengine {

// One enum for each family of keywords.def. Unset stands for a property that has no value, or for an unknown word.
// clang-format off
#define CSS_KEYWORDS(Enum) enum class Enum : int32_t { Unset = -1,
#define CSS_KEYWORD(Name, value, text) Name = value,
#define CSS_SYNONYM(Name, text)
#define CSS_CODE(Name, value) Name = value,
#define CSS_KEYWORDS_END };
// clang-format on
#include "css/vocabulary/keywords.def"

template <class Enum>
inline constexpr bool kIsBitSet = false;
template <>
inline constexpr bool kIsBitSet<TextDecoration> = true;
template <>
inline constexpr bool kIsBitSet<Protection> = true;
template <>
inline constexpr bool kIsBitSet<MsoIgnore> = true;
template <>
inline constexpr bool kIsBitSet<Pagination> = true;

// A family whose keywords combine. In the operations below Unset holds no bit.
template <class Enum>
concept BitSet = kIsBitSet<Enum>;

template <BitSet Enum>
constexpr bool Has(Enum bits, Enum bit) {
    return bits != Enum::Unset && (static_cast<int32_t>(bits) & static_cast<int32_t>(bit)) != 0;
}

template <BitSet Enum>
constexpr Enum operator|(Enum left, Enum right) {
    if (left == Enum::Unset || right == Enum::Unset)
        return left == Enum::Unset ? right : left;
    return static_cast<Enum>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}

template <BitSet Enum>
constexpr Enum Without(Enum bits, Enum bit) {
    return Has(bits, bit) ? static_cast<Enum>(static_cast<int32_t>(bits) & ~static_cast<int32_t>(bit)) : bits;
}

}  // namespace cssengine

using cssengine::CssColorKind;
