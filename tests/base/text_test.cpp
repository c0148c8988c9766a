/*
 * Runs the text, format, color and unit helpers over small tables of input and compares the
 * results with fixed answers.
 */
#include "base/text/text.h"

#include <gmock/gmock.h>

#include "base/text/format.h"
#include "base/values/color_code.h"
#include "base/values/units.h"

namespace {

using testing::ElementsAre;

TEST(Text, StripCommentMarkup) {
    const std::pair<WStringView, WStringView> cases[] = {
        {u"<!--\r\na /* c */ b\r\n-->", u"a  b"},
        {u"border:1px\r\n\tsolid", u"border:1px solid"},
        {u"font:'Times\n New'", u"font:'Times New'"},
        {u"/* Bob's */a\nb", u"a b"},
        {u"a//* x **/b/*/c", u"a/b/*/c"},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(WideToUtf8(StripCommentMarkup(text)), WideToUtf8(stripped));
}

TEST(Text, Splitting) {
    EXPECT_THAT(SplitByChar(u"font-family:\"Bob's\";color:red", ';'),
                ElementsAre(u"font-family:\"Bob's\"", u"color:red"));
    // Empty pieces are dropped, and a comma within quotes does not split.
    EXPECT_THAT(SplitByChar(u",a,'b,c',,d,", ','), ElementsAre(u"a", u"'b,c'", u"d"));
    EXPECT_THAT(SplitByString(u"a;;b;c", u";", true), ElementsAre(u"a;", u"b;", u"c"));
}

TEST(Text, IsNumericString) {
    // The characters are judged, not the value, so a lone point passes.
    for (const WStringView text : {u"12.5", u"-3", u"."})
        EXPECT_TRUE(IsNumericString(text));
    for (const WStringView text : {u"", u"3-", u"1e3"})
        EXPECT_FALSE(IsNumericString(text));
}

TEST(Text, Format) {
    // 1.005 prints as 1.00 because the nearest double lies just below it.
    EXPECT_EQ(FormatWString(u"%s %S %010d|%-3u|%3c|%02X %.2f%% %g %lld", u"é", "é", -105, 7U, u'x', 10U, 1.005, 12.75,
                            int64_t{1} << 40),
              u"é é -000000105|7  |  x|0A 1.00% 12.75 1099511627776");
}

TEST(ColorCode, Parses) {
    // A COLORREF holds red in its low byte, so #f00 becomes 0x0000FF.
    const std::pair<WString, COLORREF> cases[] = {
        {u"#f00", 0x0000FF},         {u"#00ff80", 0x80FF00},    {u"# 0 0 f", 0xFF0000},
        {u"rgb(1, 2, 3)", 0x030201}, {u"rgb(256,0,x)", 0},      {u"RGB(1,2,3)", kNotAColor},
        {u"#1234", kNotAColor},      {u"rgb(1,2)", kNotAColor}, {u"#" + WString(5000, 'f'), kNotAColor},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ParseColorCode(text), color) << WideToUtf8(text);
}

TEST(Units, LengthToTwips) {
    using enum units_type;
    // A twip is 1/1440 inch: 1 cm is 1440 / 2.54 = 566.9, rounded to 567. Results too large for
    // int32_t stop at its limits.
    const std::tuple<units_type, float, int32_t> cases[] = {
        {Pt, 12, 240},           {In, 1, 1440}, {Cm, 1, 567}, {Mm, 1, 57},      {Px, 96, 1440},
        {None, 1, 15},           {Em, 1, 246},  {Ex, 1, 533}, {Percent, 50, 0}, {Pt, 1e30F, INT32_MAX},
        {Pt, -1e30F, INT32_MIN},
    };
    for (const auto& [unit, value, twips] : cases)
        EXPECT_EQ(LengthToTwips(CssLengthKind::Length, unit, value), twips);
    EXPECT_EQ(LengthToTwips(CssLengthKind::Percentage, Pt, 12), 0);
}

}  // namespace
