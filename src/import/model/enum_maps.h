#pragma once

// Tables that turn CSS keywords into the codes of cell formats and fonts.

#include <cstdint>
#include <span>

// A keyword and the code that it stands for; either may be an enumerator.
struct EnumPair {
    template <class Key, class Value>
    constexpr EnumPair(Key keyword, Value code)
        : key(static_cast<int32_t>(keyword)), value(static_cast<int32_t>(code)) {}

    int32_t key;
    int32_t value;
};

using EnumMap = std::span<const EnumPair>;

inline constexpr int32_t kNotInEnumMap = -1;

// The value of the first pair with this key, or kNotInEnumMap.
template <class Key>
constexpr int32_t LookupEnumMap(EnumMap map, Key key) {
    for (const EnumPair& pair : map) {
        if (pair.key == static_cast<int32_t>(key))
            return pair.value;
    }
    return kNotInEnumMap;
}

EnumMap InitHAlignMap();       // text-align to ov::HAlign
EnumMap InitVAlignMap();       // vertical-align to ov::VAlign
EnumMap InitEscapementMap();   // vertical-align to ov::Escapement
EnumMap InitUnderlineMap();    // text-underline-style to ov::Underline
EnumMap InitPatternMap();      // the style of mso-pattern to ov::FillPattern
EnumMap InitDirectionMap();    // direction to ov::ReadingOrder
EnumMap InitBorderStyleMap();  // a border style to ov::LineStyle
