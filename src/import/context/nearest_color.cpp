/*
 * Converts the target and each palette entry to rounded hue, lightness and saturation, then keeps
 * the entry with the smallest difference. The differences compare as an array, element by element,
 * so the first decides and the later ones only break ties. Their order depends on whether the
 * target is pale, light or neither.
 */
#include "import/context/nearest_color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "nvo/number_format.h"
#include "ov/cell_format.h"

namespace {

constexpr double kFullCircle = 360;
constexpr double kLightFrom = 0.9;
constexpr double kSaturatedFrom = 0.33;

struct Hls {
    double hue = 0;  // degrees
    double lightness = 0;
    double saturation = 0;
    bool grey = false;  // it has no hue
};

Hls RgbToHls(double red, double green, double blue) {
    const auto [low, high] = std::minmax({red, green, blue});
    const double lightness = (high + low) * 0.5;
    // Returning here also keeps the divisions below from dividing by zero.
    if (high == low)
        return {0, lightness, 0, true};

    const double spread = high - low;
    // Each sector spans 60 degrees, with red at 0, green at 2 and blue at 4. Pure blue gives 4, so
    // 240 degrees; red 1, green 0, blue 0.5 gives -0.5, so -30, which is turned into 330.
    const double sector = high == red     ? (green - blue) / spread
                          : high == green ? (blue - red) / spread + 2
                                          : (red - green) / spread + 4;
    const double hue = sector * 60;
    return {hue < 0 ? hue + kFullCircle : hue, lightness, spread / (lightness >= 0.5 ? 2 - high - low : high + low)};
}

Hls ColorToHls(uint32_t color) {
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    const Hls exact = RgbToHls(channel(16), channel(8), channel(0));
    return {dbl_round(exact.hue, 0), dbl_round(exact.lightness, 2), dbl_round(exact.saturation, 2), exact.grey};
}

bool IsPale(const Hls& color) {
    return color.saturation < kSaturatedFrom && color.lightness < kLightFrom;
}

// The three differences, the one that matters most for this target first.
using Distance = std::array<double, 3>;

Distance DistanceBetween(const Hls& target, const Hls& entry) {
    const double hue = entry.grey == target.grey ? std::abs(entry.hue - target.hue) : kFullCircle;
    const double lightness = std::abs(entry.lightness - target.lightness);
    const double saturation = std::abs(entry.saturation - target.saturation);
    if (IsPale(target))
        return {saturation, lightness, hue};
    // A lightness of exactly 0.9 is neither pale nor light, so hue leads there.
    return target.lightness > kLightFrom ? Distance{lightness, hue, saturation} : Distance{hue, lightness, saturation};
}

}  // namespace

uint8_t NearestHlsPaletteIndex(uint32_t color, std::span<const uint32_t> entries) {
    const Hls target = ColorToHls(color);
    uint8_t best = ov::kAutomaticColor;
    Distance bestDistance = {};
    for (size_t i = 0; i < entries.size(); ++i) {
        const Hls entry = ColorToHls(entries[i]);
        if (target.grey && !entry.grey)
            continue;
        const Distance distance = DistanceBetween(target, entry);
        // Equality is judged after rounding, so a slightly different colour can also end the
        // search here.
        if (distance == Distance{})
            return static_cast<uint8_t>(i);
        // For a pale target of saturation 0.20, a later entry of 0.25 cannot replace one of 0.10,
        // although it is nearer.
        const bool tooStrong = IsPale(target) && entry.saturation > target.saturation;
        if (i == 0 || (distance < bestDistance && !tooStrong)) {
            best = static_cast<uint8_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}
