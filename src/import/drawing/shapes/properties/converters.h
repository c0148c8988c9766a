// From the value of an attribute to the value of a shape's property.
#pragma once

#include <algorithm>
#include <array>

#include "base/values/numbers.h"
#include "base/values/variant_values.h"

namespace pres::dgio {

using Converter = int32_t (*)(const VARIANT*);

template <int32_t kLowest, int32_t kHighest, int32_t kOtherwise>
int32_t KeepInRange(const VARIANT* value) {
    const int32_t number = VariantToInt(value);
    return number >= kLowest && number <= kHighest ? number : kOtherwise;
}

// A value that is none of these becomes the first.
template <int32_t kFirst, int32_t... kOthers>
int32_t KeepOneOf(const VARIANT* value) {
    const int32_t number = VariantToInt(value);
    return ((number == kOthers) || ...) ? number : kFirst;
}

// 0 becomes the first of the results, 1 the second, and so on.
template <int32_t kOtherwise, int32_t... kResults>
int32_t Renumber(const VARIANT* value) {
    constexpr std::array kTable{kResults...};
    const auto index = static_cast<size_t>(VariantToInt(value));
    return index < kTable.size() ? kTable[index] : kOtherwise;
}

inline constexpr Converter KeepIn0To2 = KeepInRange<0, 2, 0>;
inline constexpr Converter KeepIn0To2Else2 = KeepInRange<0, 2, 2>;
inline constexpr Converter KeepIn0To3 = KeepInRange<0, 3, 0>;
inline constexpr Converter KeepIn0To4 = KeepInRange<0, 4, 0>;
inline constexpr Converter KeepIn0To5 = KeepInRange<0, 5, 0>;
inline constexpr Converter KeepIn0To9 = KeepInRange<0, 9, 0>;
inline constexpr Converter KeepIn0To10 = KeepInRange<0, 10, 0>;
inline constexpr Converter KeepIn0To11 = KeepInRange<0, 11, 0>;
inline constexpr Converter KeepIn1To4 = KeepInRange<1, 4, 1>;
inline constexpr Converter KeepIn235 = KeepOneOf<2, 3, 5>;
inline constexpr Converter KeepIn0_1_10_11 = KeepOneOf<0, 1, 10, 11>;
inline constexpr Converter KeepStepOf256 = KeepOneOf<256, 512, 768, 1024, 1280, 1536>;
inline constexpr Converter IsOne = KeepOneOf<0, 1>;
inline constexpr Converter RotateZeroOneTwo = Renumber<1, 1, 2, 0>;

// The anchor of a text, from a count to a set of bits.
inline constexpr Converter ConvertTextBoxValue3 =
    Renumber<2, 1, 2, 4, 0x10001, 0x10002, 0x10004, 0x1000001, 0x1000004, 0x1010001, 0x1010004>;
// The flow of a text, likewise.
inline constexpr Converter ConvertTextBoxValue7 = Renumber<0, 0, 2, 10, 5, 13, 1, 9, 3, 7, 8>;

inline int32_t ThousandthsToFixed(const VARIANT* value) {
    // The host keeps these in single precision.
    return Saturate<int32_t>(static_cast<float>(VariantToInt(value) / 1000.0) * kFixedOne);
}

// See ov::shape::FillPreset.
inline int32_t SwapMinusOneMinusTwo(const VARIANT* value) {
    const int32_t preset = KeepInRange<-2, 29, 0>(value);
    return preset < 0 ? -3 - preset : preset;
}

// From 8 to 96 points, in 16.16.
inline int32_t ClampTo80000To600000(const VARIANT* value) {
    return std::clamp(VariantToInt(value), 8 * kFixedOne, 96 * kFixedOne);
}

}  // namespace pres::dgio
