#pragma once

#include <array>
#include <optional>

#include "css/values/values.h"
#include "import/dom/document.h"

struct HslColor {
    // In degrees; a grey has none.
    std::optional<double> hue;
    // Both from 0 to 1.
    double saturation = 0;
    double lightness = 0;
};

HslColor RgbToHsl(uint8_t red, uint8_t green, uint8_t blue);
// To whole degrees and hundredths.
HslColor RgbToHslRounded(COLORREF color);

// The default palette, as the streaming road matches colours against it.
class HslPalette {
public:
    HslPalette();

    // Never one of the fixed colours, which the palette has a second time.
    uint8_t NearestPaletteIndex(COLORREF color) const;

private:
    std::array<HslColor, ov::kPaletteSize> entries_;
};

// An index into the default palette, ov::kNoColor or ov::kAutomaticColor.
uint8_t ColorToIndex(cssengine::Color color);
