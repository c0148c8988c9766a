#pragma once

#include <array>
#include <span>
#include <vector>

#include "win32/types.h"

// Hue, saturation and lightness, each from 0 to 240.
struct Hsl8 {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

Hsl8 RgbToHsl8(COLORREF color);

// Which of the five hue ranges holds this hue; 0 when none does.
size_t HueGroup(int hue);

// Finds the colour of a palette that looks closest to a given one.
class ColorMatcher {
public:
    explicit ColorMatcher(std::span<const COLORREF> palette);

    // The position of the closest colour; 0 when the palette has nothing of its kind.
    int NearestIndex(COLORREF color) const;

    static constexpr size_t kHueGroupCount = 5;

private:
    struct Entry {
        COLORREF color;
        Hsl8 hsl;
        int index;
    };

    int NearestGrey(COLORREF color) const;
    int WeightedNearest(COLORREF color) const;

    std::vector<Entry> all_;
    std::vector<Entry> greys_;
    std::array<std::vector<Entry>, kHueGroupCount> hueGroups_;
};
