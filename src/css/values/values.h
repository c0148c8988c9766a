#pragma once

#include <cstdint>

#include "base/values/units.h"
#include "css/vocabulary/keywords.h"

namespace cssengine {

// A number and its unit, as written. The unit is Invalid for a text that is no length.
struct Quantity {
    units_type unit = units_type::Invalid;
    float number = 0;

    bool IsValid() const { return unit != units_type::Invalid; }
    bool operator==(const Quantity&) const = default;
};

// A length, a percentage or a keyword in their place; `Kind` says which. Units are never converted.
template <class Kind>
struct Measure {
    Kind kind = static_cast<Kind>(-1);
    units_type unit = units_type::Invalid;
    float number = 0;

    bool IsSet() const { return kind != static_cast<Kind>(-1); }
    bool operator==(const Measure&) const = default;
};

// A whole number or a keyword in its place.
template <class Kind>
struct Count {
    Kind kind = static_cast<Kind>(-1);
    int32_t value = 0;

    bool operator==(const Count&) const = default;
};

struct Color {
    CssColorKind kind = CssColorKind::Unset;
    uint32_t value = 0;  // 0x00BBGGRR for Rgb, a system colour index for System.

    bool IsSet() const { return kind != CssColorKind::Unset; }
    bool operator==(const Color&) const = default;
};

enum class CssPaddingKind : int32_t { Unset = -1, Length, Percentage };

using Length = Measure<CssLengthKind>;
using Padding = Measure<CssPaddingKind>;
using FontSize = Measure<CssFontSizeKind>;
using BorderWidth = Measure<CssBorderWidthKind>;
using AxisPosition = Measure<CssPositionKind>;
using PageOrientation = Measure<PageOrientationKind>;
using TableLeft = Measure<TableLeftKind>;
using TableTop = Measure<TableTopKind>;
using TabCount = Measure<TabCountKind>;
using PageNumberStart = Count<PageNumberStartKind>;
using ZIndex = Count<CssLengthKind>;

enum class BorderSide {
    All,
    Left,
    Top,
    Right,
    Bottom,
    DiagonalUp,
    DiagonalDown,
    InsideHorizontal,
    InsideVertical,
    Between
};

// The line on one side of a box.
struct Border {
    BorderWidth width{};
    BorderStyle style = BorderStyle::Unset;
    Color color{};

    bool operator==(const Border&) const = default;
};

struct TabStop {
    TabAlignment alignment = TabAlignment::Unset;
    TabLeader leader = TabLeader::Unset;
    Quantity position{};

    bool operator==(const TabStop&) const = default;
};

}  // namespace cssengine
