// A page spells a preset fill out, as a list of colours or as a picture. These find the preset again.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text/text.h"

namespace chart {

// The preset, 0 to 29, whose `colors` attribute is exactly this text.
std::optional<int32_t> FindPresetGradient(WStringView colors);

// The preset, 1 to 48, that the bytes of a picture file show; 0 for any other picture.
int32_t FindPresetTexture(std::string_view picture);

}  // namespace chart
