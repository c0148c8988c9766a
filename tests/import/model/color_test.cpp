#include <gtest/gtest.h>

#include "import/model/css_text.h"
#include "import/model/records/ss_color.h"
#include "ov/palette.h"
#include "win32/screen.h"

namespace {

TEST(Color, TextsAreRead) {
    const std::pair<WStringView, std::optional<COLORREF>> cases[] = {
        {u"#FF8001", RGB(255, 128, 1)},
        {u"#FE0000", RGB(254, 0, 0)},
        {u"#fff", RGB(255, 255, 255)},
        {u"#00ff00;", RGB(0, 255, 0)},
        {u"rgb(1, 2,259)", RGB(1, 2, 3)},
        {u"rgb(77", RGB(77, 0, 0)},
        {u"BTNFACE", GetSysColor(15)},
        {u"lightgrey", RGB(211, 211, 211)},
        {u"Red", std::nullopt},
        {u"#zz", std::nullopt},
        {u"#", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ParseCssColor(text), color) << WideToUtf8(text);
}

TEST(Color, HslIsOnAScaleOf240) {
    const auto hsl = [](COLORREF color) {
        const Hsl8 result = RgbToHsl8(color);
        return std::tuple(result.hue, result.saturation, result.lightness);
    };
    EXPECT_EQ(hsl(RGB(0, 255, 0)), std::tuple(80, 240, 120));
    EXPECT_EQ(hsl(RGB(255, 0, 128)), std::tuple(219, 240, 120));
    EXPECT_EQ(hsl(RGB(153, 204, 255)), std::tuple(140, 240, 192));
    EXPECT_EQ(hsl(RGB(128, 128, 128)), std::tuple(160, 0, 120));
}

TEST(Palette, GivesTheSameOrTheClosestColour) {
    const std::pair<COLORREF, int> cases[] = {
        {RGB(255, 0, 0), 10},      // not its fixed twin
        {0xFFFF0000, 10},          // red again
        {RGB(254, 0, 0), 10},      // its number is that of "no colour"
        {RGB(51, 51, 51), 63},     //
        {RGB(136, 136, 136), 23},  // the nearest grey
        {RGB(250, 160, 5), 52},    // every channel is close
        {RGB(20, 140, 30), 17},    // the best of the greens
        {RGB(240, 10, 40), 10},    // a hue near the end of the circle is red
        {RGB(0, 0, 20), 58},       // so dark that lightness counts far more than hue
    };
    // A page that sets a colour of its own palette, even to what it was, keeps that palette.
    const RefPtr<SsColorTbl> palette = MakeRef<SsColorTbl>();
    palette->SetDefaultPalette();
    palette->SetColor(8, RGB(0, 0, 0));
    for (const auto& [color, index] : cases)
        EXPECT_EQ(palette->IndexOf(color), index) << std::hex << color;
}

TEST(Palette, ChangedColoursCountInTheirOwnBookOnly) {
    const auto bookWithOwnPalette = [](int index, COLORREF color) {
        const RefPtr<SsColorTbl> palette = MakeRef<SsColorTbl>();
        palette->SetDefaultPalette();
        palette->SetColor(index, color);
        return palette;
    };
    const RefPtr<SsColorTbl> changed = bookWithOwnPalette(10, RGB(20, 90, 160));
    EXPECT_EQ(changed->IndexOf(RGB(22, 92, 162)), 10);
    EXPECT_NE(changed->IndexOf(RGB(255, 0, 0)), 10) << "that position is no longer red";
    const SsColorIndex unchanged = bookWithOwnPalette(8, RGB(0, 0, 0))->IndexOf(RGB(22, 92, 162));
    EXPECT_NE(unchanged, 10);
    EXPECT_EQ(bookWithOwnPalette(8, RGB(0, 0, 0))->IndexOf(RGB(22, 92, 162)), unchanged);
}

// On the standard palette each new colour takes the last entry that the page has not used, until none is left.
TEST(Palette, NewColoursTakeEntriesThatThePageLeavesFree) {
    const RefPtr<SsColorTbl> palette = MakeRef<SsColorTbl>();
    EXPECT_EQ(palette->IndexOf(RGB(255, 0, 0)), 10);
    EXPECT_EQ(palette->IndexOf(RGB(255, 242, 204)), 63);
    EXPECT_EQ(palette->Find(63)->color, RGB(255, 242, 204));
    EXPECT_EQ(palette->IndexOf(RGB(255, 242, 204)), 63);
    palette->MarkUsed(62);
    EXPECT_EQ(palette->IndexOf(RGB(180, 198, 231)), 61);
    EXPECT_EQ(palette->IndexOf(RGB(51, 51, 51)), 60) << "the colour that 63 held before comes back";
    EXPECT_EQ(palette->Find(62)->color, ov::kDefaultPalette[62]);

    for (int free = 59; free >= 8; --free) {
        if (free != 10) {
            EXPECT_EQ(palette->IndexOf(RGB(1, 2, free)), free);
        }
    }
    EXPECT_EQ(palette->IndexOf(RGB(250, 5, 5)), 10) << "when every entry is taken, the closest one stands in";
}

TEST(Palette, MayBeShort) {
    const RefPtr<SsColorTbl> palette = MakeRef<SsColorTbl>();
    const COLORREF colors[] = {0, 0xFF102030};
    palette->SetPalette(colors);
    EXPECT_EQ(palette->Find(1)->color, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(palette->IndexOf(RGB(200, 10, 10)), 8);
}

}  // namespace
