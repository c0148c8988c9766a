#pragma once

#include <cstdint>
#include <span>

// The position of the entry that looks most like the colour, judged by hue, lightness and saturation.
// Colours are 0xFFRRGGBB. Answers ov::kAutomaticColor when no entry can stand for the colour.
uint8_t NearestHlsPaletteIndex(uint32_t color, std::span<const uint32_t> entries);
