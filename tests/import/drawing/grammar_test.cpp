/*
 * Checks the parsers of VML text and the colour arithmetic with tables of input and expected
 * result. ExpectEach runs a table through one parser, and parsers with output parameters are first
 * wrapped so that they return a comparable value. Much of the input is malformed, incomplete or
 * far too large, which fixes where a parser saturates, where it falls back to a default and where
 * it gives up.
 */
#include <gmock/gmock.h>

#include "import/drawing/common/color_modifier.h"
#include "import/drawing/vml/path.h"
#include "import/drawing/vml/vml_helper.h"

namespace {

using ov::ShapePoint;
using testing::ElementsAre;
using testing::IsEmpty;

// Result comes first so that a caller can name it while Parse is deduced; the nested braces of a
// table give the compiler nothing to deduce it from.
template <class Result, class Parse>
void ExpectEach(Parse parse, std::initializer_list<std::pair<WStringView, Result>> cases) {
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse(text), expected) << WideToUtf8(text);
}

TEST(VmlGrammar, Lengths) {
    // Units ignore case and quotes are dropped. An unknown unit keeps its number, while "emboss"
    // shows that a unit is recognised by its first letters even with no number before it.
    ExpectEach<VmlLength>(ParseVmlLength, {{u"12PT", {units_type::Pt, 12}},
                                           {u"'3mm'", {units_type::Mm, 3}},
                                           {u"50%", {units_type::Percent, 50}},
                                           {u"5gd", {units_type::None, 5}},
                                           {u"-2.5", {units_type::None, -2.5}},
                                           {u"emboss", {units_type::Em, 0}},
                                           {u"abc", {}}});
    // A point is 12700 EMU. Lengths too large for 32 bits stop at the nearest limit and do not
    // wrap to the other sign.
    ExpectEach<int32_t>([](WStringView text) { return LengthToEmu(ParseVmlLength(text)); },
                        {{u"1pt", 12700}, {u"-2pt", -25400}, {u"1e99in", INT32_MAX}, {u"-1e99in", INT32_MIN}});
}

TEST(VmlGrammar, Fractions) {
    // A plain number is multiplied by 65536, so .5 gives 32768, while a number with an f is
    // already in those units and is taken as it stands.
    ExpectEach<int32_t>(ParseFixed16, {{u".5", 32768}, {u"32768f", 32768}, {u"-90fd", -90}, {u"99999", INT32_MAX}});
    // Here one is 2^24, so a number with an f, counted in 65536ths, still has to be multiplied by
    // 256: 10f gives 2560.
    ExpectEach<int32_t>(ParseFixed8_24, {{u"0.5", 8388608}, {u"10f", 2560}, {u"-999", INT32_MIN}});
}

TEST(VmlGrammar, Colors) {
    // COLORREF keeps red in the low byte, so red is 0x0000FF. Short hex digits are doubled, and a
    // bracketed index after the name is ignored.
    ExpectEach<COLORREF>(ParseColorWord, {{u"Teal", 0x808000},
                                          {u"#0f0", 0x00FF00},
                                          {u"red [10]", 0x0000FF},
                                          {u"white", 0xFFFFFF},
                                          {u"bogus", kNotAColor},
                                          {u"", kNotAColor}});
    // Positions are in 65536ths. The entry without a position is not dropped but becomes a default
    // stop, so the later ones keep their index.
    EXPECT_THAT(
        ParseColors(u"0 red;.5 #00ff00;blue;1 blue"),
        ElementsAre(ColorStop{0x0000FF, 0}, ColorStop{0x00FF00, 32768}, ColorStop{}, ColorStop{0xFF0000, 65536}));
}

TEST(VmlGrammar, ColorAmountsStayInTheirByte) {
    // The amount fills the third byte from the right, 128 being 0x80, with the operation in the
    // byte below. It is clamped to 0 to 255 first, as a larger one would spill into the top byte.
    ExpectEach<std::optional<uint32_t>>(ParseFillColorModifier, {{u"fill darken(128)", 0x108001F0},
                                                                 {u"Fill Lighten(64)", 0x104002F0},
                                                                 {u"fill darken(99999)", 0x10FF01F0},
                                                                 {u"fill darken(-1)", 0x100001F0},
                                                                 {u"red", std::nullopt}});
    // The amount is added to each channel of 0xC88010: 0xC8 + 0x64 stops at 0xFF, 0x80 becomes
    // 0xE4 and 0x10 becomes 0x74. A negative amount counts as 0.
    ExpectEach<std::optional<uint32_t>>([](WStringView text) { return ParseShadowAdd(text, 0xC88010); },
                                        {{u"shadow add(100)", 0xFFFFE474},
                                         {u"shadow add(2147483647)", 0xFFFFFFFF},
                                         {u"shadow add(-50)", 0xFFC88010},
                                         {u"gray", std::nullopt}});
}

TEST(VmlGrammar, ColorModifiers) {
    using enum ov::ColorOperation;
    const auto apply = [](ov::ColorOperation operation, uint8_t amount) {
        // The input has its top byte set and the results do not, so the modifier must clear it.
        return ApplyColorModifier(0xFF000000 | RGB(0, 100, 255), MakeColorModifier(operation, amount));
    };
    // Darken divides by 256 and truncates, so even 255 takes one off: 100 * 255 / 256 is 99.
    // Lighten goes the same share of the way to 255: 100 + 155 * 128 / 256 is 177. The sums below
    // stop at 0 and 255, and an unknown operation changes no channel.
    EXPECT_EQ(apply(Darken, 255), RGB(0, 99, 254));
    EXPECT_EQ(apply(Lighten, 128), RGB(127, 177, 255));
    EXPECT_EQ(apply(Add, 200), RGB(200, 255, 255));
    EXPECT_EQ(apply(Subtract, 200), RGB(0, 0, 55));
    EXPECT_EQ(apply(ReverseSubtract, 120), RGB(120, 20, 0));
    EXPECT_EQ(apply(Black, 1), 0u);
    EXPECT_EQ(apply(ov::ColorOperation{7}, 1), RGB(0, 100, 255));
}

TEST(VmlGrammar, Vectors) {
    // An empty entry between commas keeps its place, but a trailing comma adds none.
    EXPECT_THAT(SplitVector(u"1, 2,,\n3"), ElementsAre(u"1", u"2", u"", u"3"));
    EXPECT_THAT(SplitVector(u"5,"), ElementsAre(u"5"));

    // Each parser starts from outputs of 7, to show which it leaves alone.
    using Outcome = std::tuple<bool, int32_t, int32_t>;
    const auto pairBy = [](auto parse) {
        return [parse](WStringView text) {
            int32_t a = 7;
            int32_t b = 7;
            const bool understood = parse(text, a, b);
            return Outcome{understood, a, b};
        };
    };
    // A failed ParseVector clears both outputs. ParseVectorToFixed instead leaves what it could
    // not read: in ".5,abc" the first number is already written when the second fails, and a lone
    // "1pt" counts as understood though it writes nothing.
    ExpectEach<Outcome>(pairBy(ParseVector), {{u"100,2.9pt", {true, 100, 2}}, {u"100", {false, 0, 0}}});
    ExpectEach<Outcome>(pairBy(ParseVectorToFixed), {{u"50%,2", {true, 32768, 131072}},
                                                     {u".5,abc", {false, 32768, 7}},
                                                     {u"1pt", {true, 7, 7}},
                                                     {u"1,2,3", {false, 7, 7}}});
    // The third output has no place in the pair, so it is captured by reference and checked after
    // the table, where the last row has left its 30.
    int32_t c = 7;
    ExpectEach<Outcome>(
        pairBy([&c](WStringView text, int32_t& a, int32_t& b) { return ParseIntVector(text, a, b, c); }),
        {{u"1,x", {true, 1, 7}}, {u"10,-20,30", {true, 10, -20}}});
    EXPECT_EQ(c, 30);
    // The first four numbers are in 65536ths and the last two in 2^24ths, hence 1 for 1f among the
    // former and 256 among the latter. A zero scale on the diagonal turns into one, 65536, and a
    // seventh number is ignored.
    ExpectEach<ShadowMatrix>(ParseShadowMatrix, {{u"0,,,0", {65536, 0, 0, 65536, 0, 0}},
                                                 {u"2,1f,2f,-1,0.5,1f,9", {131072, 1, 2, -65536, 8388608, 256}}});
}

TEST(VmlPath, SegmentWords) {
    // The low bits of a line word count points, and an r directly after an l joins its run, giving
    // 0x0002 in the third row. A c counts curves of three points, so six numbers make 0x2001,
    // while qb and wa count points, 2 and 4. Each further pair after m is another move. A path
    // without its e ends in 0x8001 instead of 0x8000.
    ExpectEach<std::vector<uint16_t>>([](WStringView text) { return vml::ParsePath(text).value().segments; },
                                      {{u"m 0,0 l 100,0 100,100 x e", {0x4000, 0x0002, 0x6001, 0xAC00, 0x8000}},
                                       {u"M0,0C10,10,20,20,30,30E", {0x4000, 0xAF00, 0x2001, 0xAC00, 0x8000}},
                                       {u"m 0,0 l 10,10 r 1,1", {0x4000, 0x0002, 0xAC00, 0x8001}},
                                       {u"m 0,0 hd l 5,5 e", {0x4000, 0xAF00, 0x0001, 0x8000}},
                                       {u"m0,0,1,1qb1,1,2,2nfe", {0x4000, 0x4000, 0xA902, 0xAA00, 0xAC00, 0x8000}},
                                       {u"wa0,0,9,9,0,0,9,9e", {0xA504, 0xAC00, 0x8000}}});
}

TEST(VmlPath, Vertices) {
    // Missing coordinates are 0 and fractions are cut off. Each point of an r is relative to the
    // one before it, but the three points of a v are all relative to where that curve began: from
    // (1,1) to (4,1), then from (4,1) to (4,4). Adding to INT32_MAX stays there.
    ExpectEach<std::vector<ShapePoint>>(
        [](WStringView text) { return vml::ParsePath(text).value().vertices; },
        {{u"m,l,21600r21600,xe", {{0, 0}, {0, 21600}, {21600, 21600}}},
         {u"m 10,10 r 5,5 5,5", {{10, 10}, {15, 15}, {20, 20}}},
         {u"m1,1v1,0,2,0,3,0,0,1,0,2,0,3", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
         {u"m-1.9 , 2\nl3;4,5", {{-1, 2}, {3, 4}, {5, 0}}},
         {u"m9e99,0r1,0", {{INT32_MAX, 0}, {INT32_MAX, 0}}}});
}

// A curve short of points, an @ reference or an arc without points gives no path at all, not the
// part read so far.
TEST(VmlPath, FailsAsAWhole) {
    for (const WStringView text : {u"m 0,0 b 1,1", u"m@0,0l5,5e", u"m0,0l5,@1e", u"m0,0a"})
        EXPECT_FALSE(vml::ParsePath(text)) << WideToUtf8(text);
}

TEST(VmlPath, LongRunsTakeSeveralWords) {
    const auto repeated = [](WString text, size_t points) {
        for (size_t i = 0; i < points; ++i)
            text += u"1,1 ";
        return vml::ParsePath(text + u"e").value().segments;
    };
    // A line word holds at most 0xFFF points, so 5000 splits into 4095 and 905. The at word has
    // one byte for its count and must hold whole arcs of four points, so it stops at 252, 0xFC,
    // and leaves 8. In PathThrough the first point is the move, which leaves 4096 for lines.
    EXPECT_THAT(repeated(u"l", 5000), ElementsAre(0x0FFF, 5000 - 0xFFF, 0xAC00, 0x8000));
    EXPECT_THAT(repeated(u"at", 260), ElementsAre(0xA3FC, 0xA308, 0xAC00, 0x8000));
    EXPECT_THAT(vml::PathThrough(std::vector<ShapePoint>(0x1001)).segments, ElementsAre(0x4001, 0x0FFF, 1, 0x8000));
}

TEST(VmlPath, PolylinesFillTheirCoordinates) {
    // The same line in three notations: 7.5pt equals 10px, or 150 units. The points are scaled to
    // their own bounding box, so x = 20 between 10 and 30 lands on 50 of 100.
    for (const WStringView text : {u"10,10,20,20,30,10", u"10,10 20,20 30,10", u"7.5pt , 10px 15pt,20 30,7.5pt"}) {
        const vml::Polyline line = vml::ParsePolylinePoints(text, 100, 100);
        EXPECT_THAT(line.points, ElementsAre(ShapePoint{0, 0}, ShapePoint{50, 100}, ShapePoint{100, 0}));
        EXPECT_THAT((std::array{line.left, line.top, line.width, line.height}), ElementsAre(150, 150, 300, 150));
    }
    // The line has no height, so the vertical scale must not divide by it; y stays 0. An odd
    // number of coordinates gives no points.
    const vml::Polyline flat = vml::ParsePolylinePoints(u"-10,-10,-20,-10", 100, 100);
    EXPECT_THAT(flat.points, ElementsAre(ShapePoint{100, 0}, ShapePoint{0, 0}));
    EXPECT_EQ(flat.left + flat.width, -150);
    EXPECT_THAT(vml::ParsePolylinePoints(u"1,2,3", 100, 100).points, IsEmpty());
}

}  // namespace
