/*
 * Maps a colour to an entry of a limited palette. The constructor sorts the entries once into
 * greys, hue groups and a list of all, and a lookup then takes one of three routes: greys are
 * compared by brightness alone, a near match on all channels is taken at once, and the rest go by
 * a weighted distance in hue, saturation and lightness. Results are positions in the palette that
 * was passed in, not in these lists.
 */
#include "import/model/color_matcher.h"

#include <algorithm>
#include <cstdlib>

#include "ov/palette.h"

namespace {

constexpr int kHslScale = 240;
constexpr std::array<int, ColorMatcher::kHueGroupCount + 1> kHueBounds = {0, 30, 50, 110, 170, kHslScale};

struct Weights {
    double hue;
    double saturation;
    double lightness;
};

bool AreClose(int left, int right) {
    constexpr int kTolerance = 10;
    return std::abs(left - right) < kTolerance;
}

bool IsGrey(COLORREF color) {
    return AreClose(GetRValue(color), GetGValue(color)) && AreClose(GetGValue(color), GetBValue(color));
}

bool LookAlike(COLORREF left, COLORREF right) {
    return AreClose(GetRValue(left), GetRValue(right)) && AreClose(GetGValue(left), GetGValue(right)) &&
           AreClose(GetBValue(left), GetBValue(right));
}

// In colours that are nearly grey, black or white the eye hardly sees the hue.
bool IsVivid(const Hsl8& color) {
    return color.saturation > 15 && color.lightness >= 16 && color.lightness <= 229;
}

// The index of the first entry at the smallest distance; 0 when there are none.
template <class Entries, class Distance>
int IndexOfClosest(const Entries& entries, Distance distance) {
    const auto closest = std::ranges::min_element(entries, {}, distance);
    return closest == entries.end() ? 0 : closest->index;
}

}  // namespace

// Whole numbers throughout, so that no rounding error tips a truncation.
Hsl8 RgbToHsl8(COLORREF color) {
    constexpr int kFullSum = 2 * 255;
    constexpr int kSextant = kHslScale / 6;
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    const auto [lowest, highest] = std::minmax({red, green, blue});
    const int sum = highest + lowest;
    const int range = highest - lowest;
    const int lightness = sum * kHslScale / kFullSum;
    // A grey has no hue and gets a fixed 160. Returning here also keeps zero out of the divisors
    // below, since black and white have no range either.
    if (range == 0)
        return {4 * kSextant, 0, lightness};

    // Counted in sextants of 40 and kept multiplied by `range`: pure blue gives 4 * 255 * 40 / 255
    // = 160.
    int sextants = 4 * range + red - green;  // times `range`
    // Between magenta and red the difference is negative, so a full turn is added and the hue
    // stays within 0 to 239.
    if (red == highest)
        sextants = (green < blue ? 6 * range : 0) + green - blue;
    else if (green == highest)
        sextants = 2 * range + blue - red;
    return {sextants * kSextant / range, range * kHslScale / std::min(sum, kFullSum - sum), lightness};
}

size_t HueGroup(int hue) {
    for (size_t group = 0; group < ColorMatcher::kHueGroupCount; ++group) {
        if (hue >= kHueBounds[group] && hue < kHueBounds[group + 1])
            return group;
    }
    return 0;
}

ColorMatcher::ColorMatcher(std::span<const COLORREF> palette) {
    // The fixed colours at the front are skipped, yet `index` still counts them.
    for (size_t index = ov::kFixedPaletteColors; index < std::min<size_t>(palette.size(), ov::kPaletteSize); ++index) {
        const Entry entry = {palette[index], RgbToHsl8(palette[index]), static_cast<int>(index)};
        (IsGrey(entry.color) ? greys_ : hueGroups_[HueGroup(entry.hsl.hue)]).push_back(entry);
        all_.push_back(entry);
    }
}

int ColorMatcher::NearestIndex(COLORREF color) const {
    if (IsGrey(color))
        return NearestGrey(color);
    // The first entry within the tolerance wins, even if a later one is closer.
    for (const Entry& entry : all_) {
        if (LookAlike(entry.color, color))
            return entry.index;
    }
    return WeightedNearest(color);
}

int ColorMatcher::NearestGrey(COLORREF color) const {
    return IndexOfClosest(greys_,
                          [&](const Entry& entry) { return std::abs(GetRValue(entry.color) - GetRValue(color)); });
}

int ColorMatcher::WeightedNearest(COLORREF color) const {
    constexpr int kRedAgain = 226;  // where the circle of hues closes
    constexpr Weights kVividWeights = {0.34, 0.16, 0.5};
    constexpr Weights kDullWeights = {0.02, 0.08, 0.9};

    Hsl8 wanted = RgbToHsl8(color);
    if (wanted.hue >= kRedAgain)
        wanted.hue = 0;
    const bool vivid = IsVivid(wanted);
    // For dull colours lightness decides: one step of it costs 0.9, a hue that is 40 off only 0.8.
    const Weights weights = vivid ? kVividWeights : kDullWeights;
    return IndexOfClosest(vivid ? hueGroups_[HueGroup(wanted.hue)] : all_, [&](const Entry& entry) {
        return std::abs(wanted.hue - entry.hsl.hue) * weights.hue +
               std::abs(wanted.saturation - entry.hsl.saturation) * weights.saturation +
               std::abs(wanted.lightness - entry.hsl.lightness) * weights.lightness;
    });
}
