#include "import/context/nearest_color.h"

#include <gtest/gtest.h>

#include "ov/cell_format.h"

namespace {

TEST(NearestColor, IsJudgedByWhatStandsOutInTheColor) {
    constexpr uint32_t kEntries[] = {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFFFF0000,
                                     0xFF800000, 0xFFFFFF00, 0xFFFFFFCC, 0xFF666699};
    const std::pair<uint32_t, int> cases[] = {
        {0xFF707070, 2},  // a grey is compared with greys only
        {0xFF900000, 4},  // of two reds, the one that is as dark
        {0xFFE6FF00, 5},  // a colour with a hue is far from every grey
        {0xFFD0FFD0, 6},  // a light colour goes by lightness
        {0xFF9A6565, 7},  // a pale one goes by saturation
        {0xFF8A7575, 2},  // and never takes a stronger entry
    };
    for (const auto& [color, index] : cases)
        EXPECT_EQ(NearestHlsPaletteIndex(color, kEntries), index) << std::hex << color;
}

TEST(NearestColor, MayFindNoGrey) {
    constexpr uint32_t kEntries[] = {0xFFFF0000, 0xFF808080};
    EXPECT_EQ(NearestHlsPaletteIndex(0xFF101010, kEntries), ov::kAutomaticColor);
}

}  // namespace
