#pragma once

#include <cstdint>

// A position in the book's palette (0 to 63), ov::kNoColor or ov::kAutomaticColor.
using SsColorIndex = uint8_t;

// A position in the book's format table.
using SsXfIndex = int32_t;
inline constexpr SsXfIndex kSsNoXf = -1;
