/*
 * Maps CSS colours to indexes of the default palette by comparing hue, saturation and lightness.
 * The palette entries and the wanted colour go through the same conversion and rounding. A search
 * then takes the entry with the smallest distance among those allowed to stand for the colour, and
 * ColorToIndex picks between that search and the fixed answers for automatic and absent colours.
 */
#include "import/stream/format/hsl_palette.h"

#include <algorithm>
#include <cmath>

#include "nvo/number_format.h"
#include "ov/cell_format.h"

namespace {

constexpr double kFullCircle = 360;
constexpr double kDegreesPerSector = 60;
constexpr double kDarkBelow = 0.33;
constexpr double kVividAbove = 0.9;

bool IsDarkAndDull(const HslColor& color) {
    return color.lightness < kDarkBelow && color.saturation < kVividAbove;
}

// How far an entry is from the colour. What the eye notices most in such a colour comes first, so it decides.
std::array<double, 3> Distance(const HslColor& color, const HslColor& entry) {
    // A grey has no hue. Against a coloured entry it counts as a full circle away, no less than
    // any two hues can differ; two greys differ by 0.
    const bool onlyOneIsGrey = color.hue.has_value() != entry.hue.has_value();
    const double hue = onlyOneIsGrey ? kFullCircle : std::abs(color.hue.value_or(0) - entry.hue.value_or(0));
    const double saturation = std::abs(color.saturation - entry.saturation);
    const double lightness = std::abs(color.lightness - entry.lightness);
    // The arrays compare from the first number on, so a later one only breaks ties. At a
    // saturation of exactly 0.9 neither special case applies, and the hue leads.
    if (color.saturation > kVividAbove)
        return {saturation, hue, lightness};
    if (IsDarkAndDull(color))
        return {lightness, saturation, hue};
    return {hue, saturation, lightness};
}

bool MayStandFor(const HslColor& entry, const HslColor& color) {
    // A grey may only become a grey, while a coloured one may become either. A dark, dull colour
    // of lightness 0.2 does not take an entry of 0.3.
    return (color.hue || !entry.hue) && (!IsDarkAndDull(color) || entry.lightness <= color.lightness);
}

}  // namespace

HslColor RgbToHsl(uint8_t red, uint8_t green, uint8_t blue) {
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const auto [lowest, highest] = std::minmax({r, g, b});
    const double lightness = (highest + lowest) * 0.5;
    // Leaving here for greys also keeps the divisions below from dividing by zero, for black and
    // white included.
    if (highest == lowest)
        return {std::nullopt, 0, lightness};

    const double spread = highest - lowest;
    const double saturation = spread / (lightness >= 0.5 ? 2.0 - highest - lowest : highest + lowest);
    // For 51, 102, 153 the parts are 0.2, 0.4 and 0.6, so lightness and saturation are both 0.4.
    // Blue is highest, which gives sector -0.5 + 4 = 3.5 and hue 210.
    double sector = (r - g) / spread + 4.0;
    if (highest == r)
        sector = (g - b) / spread;
    else if (highest == g)
        sector = (b - r) / spread + 2.0;
    const double hue = sector * kDegreesPerSector;
    // Red with more blue than green gives a negative sector: 255, 0, 128 comes to about -30, which
    // becomes 330.
    return {hue < 0 ? hue + kFullCircle : hue, saturation, lightness};
}

HslColor RgbToHslRounded(COLORREF color) {
    HslColor hsl = RgbToHsl(GetRValue(color), GetGValue(color), GetBValue(color));
    if (hsl.hue)
        hsl.hue = dbl_round(*hsl.hue, 0);
    // Rounding to hundredths lets nearly equal values tie, so that the next measure in Distance
    // can decide.
    hsl.saturation = dbl_round(hsl.saturation * 100, 0) / 100;
    hsl.lightness = dbl_round(hsl.lightness * 100, 0) / 100;
    return hsl;
}

HslPalette::HslPalette() {
    std::ranges::transform(ov::kDefaultPalette, entries_.begin(), RgbToHslRounded);
}

uint8_t HslPalette::NearestPaletteIndex(COLORREF color) const {
    const HslColor wanted = RgbToHslRounded(color);
    // Black may stand for any colour.
    size_t best = 0;
    auto bestDistance = Distance(wanted, entries_[best]);
    for (size_t index = 1; index < entries_.size(); ++index) {
        const auto distance = Distance(wanted, entries_[index]);
        // Strictly less, so of equally distant entries the one with the lowest index wins.
        if (MayStandFor(entries_[index], wanted) && distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    // A match among the fixed colours moves up by their number, so the result is never below
    // ov::kFixedPaletteColors.
    return static_cast<uint8_t>(best < ov::kFixedPaletteColors ? best + ov::kFixedPaletteColors : best);
}

uint8_t ColorToIndex(cssengine::Color color) {
    static const HslPalette palette;
    switch (color.kind) {
    case CssColorKind::Auto:
        return ov::kAutomaticColor;
    case CssColorKind::Rgb:
        return palette.NearestPaletteIndex(color.value);
    case CssColorKind::System:
        // Here the value is the number of a system colour, so the result follows the settings of
        // the machine.
        return palette.NearestPaletteIndex(GetSysColor(static_cast<int>(color.value)));
    default:
        return ov::kNoColor;
    }
}
