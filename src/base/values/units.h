#pragma once

#include <cstdint>

#include "win32/screen.h"

enum class units_type : int32_t { Invalid = -1, None, Cm, Mm, In, Pt, Pc, Em, Ex, Px, Gd, Percent };

// Some properties give the numbers from 3 on meanings of their own.
enum class CssLengthKind : int32_t { Invalid = -1, Auto, Length, Percentage };

inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr int32_t kPointsPerInch = 72;
inline constexpr int32_t kTwipsPerInch = kTwipsPerPoint * kPointsPerInch;
inline constexpr int32_t kEmuPerPoint = 12700;

// Em, ex and per cent: units that need something to be measured against.
constexpr bool IsRelativeUnit(units_type unit) {
    return unit == units_type::Em || unit == units_type::Ex || unit == units_type::Percent;
}

// Points per unit.
float UnitToPoints(units_type unit);

// The result carries a half, ready to be truncated. A `dpi` below 96 stands for the screen's along `axis`.
double PixelsToTwips(double pixels, int axis = LOGPIXELSX, double dpi = 0);

// 0 for anything but a length in a unit that stands on its own.
int32_t LengthToTwips(CssLengthKind kind, units_type unit, float value);
