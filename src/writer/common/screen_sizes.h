#pragma once

// Sizes arrive in twips and are written in pixels and in points.

#include "base/text/format.h"
#include "base/values/units.h"

namespace writer {

enum class Axis { Horizontal = LOGPIXELSX, Vertical = LOGPIXELSY };

// What a row and a column measure when nothing says otherwise.
inline constexpr int32_t kDefaultRowPixels = 19;
inline constexpr int32_t kDefaultColumnPixels = 72;

inline constexpr double kPointsPerPixel = 0.75;

inline int64_t ScreenLogicalDpi(Axis axis) {
    return GetDeviceCaps(static_cast<int>(axis));
}

inline int64_t TwipsToPixels(int32_t twips, Axis axis) {
    return twips * ScreenLogicalDpi(axis) / kTwipsPerInch;
}

// Keeps the part of a pixel that TwipsToPixels drops.
inline double TwipsToScreenPoints(int32_t twips, Axis axis) {
    return static_cast<double>(twips * ScreenLogicalDpi(axis)) * kPointsPerPixel / kTwipsPerInch;
}

inline WString PointsText(double points) {
    return FormatWString(u"%.2fpt", points);
}

inline WString PixelsAsPointsText(int64_t pixels) {
    return PointsText(static_cast<double>(pixels) * kPointsPerPixel);
}

}  // namespace writer
