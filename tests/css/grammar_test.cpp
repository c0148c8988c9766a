/*
 * Checks how single names and values become property numbers, enum members, colours and lengths.
 * Tables of texts go to static CssVocabulary lookups or to free parsing functions, and the results
 * are compared with exact values. No engine or sheet is created, so a failure here points at the
 * lookup and not at rule storage.
 */
#include "css/values/grammar.h"

#include <limits>

#include "style_testing.h"

namespace cssengine {
namespace {

// The numbers pin table rows, so a property inserted in the middle shifts the later ones and fails
// here. Case is ignored (Font-WEIGHT gives 49), but nothing is trimmed: a leading space gives -1,
// as an empty name does.
TEST(Vocabulary, NumbersThePropertiesByTheirRows) {
    const std::pair<WStringView, int> cases[] = {
        {u"background", 1},
        {u"bgcolor", 3},
        {u"bordercolor", 15},
        {u"face", 45},
        {u"Font-WEIGHT", 49},
        {u"min-height", 75},
        {u"mso-number-format", 327},
        {u"src", 496},
        {u"tab-interval", 498},
        {u"align", 503},
        {u"valign", 524},
        {u"vnd.ms-excel.numberformat", 526},
        {u"xscale", 540},
        {u"v-text-align", 547},
        {u" font-weight", -1},
        {u"", -1},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(static_cast<int>(CssVocabulary::FindPropertyId(name)), id) << WideToUtf8(name);
}

TEST(Vocabulary, KnowsSynonymsAndTheDeliberateSpellings) {
    EXPECT_EQ(CssVocabulary::Find<TextAlign>(u"MIDDLE"), TextAlign::Center);
    EXPECT_EQ(CssVocabulary::Find<TextAlign>(u"121"), TextAlign::Distributed);
    EXPECT_EQ(CssVocabulary::Find<BorderStyle>(u"hidden"), BorderStyle::None);
    EXPECT_EQ(CssVocabulary::Find<BorderStyle>(u"dashed_medium"), BorderStyle::DashedMedium);
    EXPECT_EQ(CssVocabulary::Find<UnderlineStyle>(u"single"), UnderlineStyle::Single);
    EXPECT_EQ(CssVocabulary::Find<UnderlineStyle>(u"tus-single"), UnderlineStyle::Single);
    // The misspelt keyword is the recognised one; the correct spelling must stay unknown and yield
    // Unset.
    EXPECT_EQ(CssVocabulary::Find<LevelNumbering>(u"coontinue"), LevelNumbering::Continue);
    EXPECT_EQ(CssVocabulary::Find<LevelNumbering>(u"continue"), LevelNumbering::Unset);
    EXPECT_EQ(CssVocabulary::Find<CssFontSizeKind>(u"length"), CssFontSizeKind::Unset);
}

TEST(Grammar, ReadsColours) {
    // Rgb values hold red in the lowest byte: rgb(0,128,255) becomes 0xFF8000, with blue 255 on
    // top and red 0 at the bottom.
    const std::pair<WStringView, Color> cases[] = {
        {u"Red", kRed},
        {u"chartreuse", {CssColorKind::Rgb, 0x00FF7F}},
        {u"lightgrey", {CssColorKind::Rgb, 0xD3D3D3}},
        {u"lightgray", {}},
        {u"#F00", kRed},
        {u"rgb(0,128,255)", {CssColorKind::Rgb, 0xFF8000}},
        {u"transparent", {CssColorKind::Transparent}},
        {u"auto", {CssColorKind::Auto}},
        {u"windowtext", kWindowText},
        {u"threedlightshadow", {CssColorKind::System, 16}},
        {u"red blue", {}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(CssVocabulary::LookupColor(text), color) << WideToUtf8(text);
    // The same #F00 gives red in the table; 300 trailing blanks must turn it into the empty
    // colour, not a match on its beginning.
    EXPECT_EQ(CssVocabulary::LookupColor(u"#F00" + WString(300, u' ')), Color{});
}

TEST(Grammar, ReadsAndClassifiesLengths) {
    using Kind = CssLengthKind;
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Refused texts are compared in full too: 32768f must give 32768/65536 = 0.5, and 1e99pt stops
    // at the largest float instead of becoming infinite.
    const std::pair<WStringView, Length> cases[] = {
        {u"12pt", Points(12)},
        {u"1.5IN", {Kind::Length, Unit::In, 1.5F}},
        {u"-.5em", {Kind::Length, Unit::Em, -0.5F}},
        {u"50%", {Kind::Percentage, Unit::Percent, 50}},
        {u"7", {Kind::Length, Unit::None, 7}},
        {u"auto", {Kind::Auto}},
        {u"medium", {}},
        {u"", {}},
        // The number is found where the classification refuses the text.
        {u"32768f", {Kind::Invalid, Unit::None, 0.5F}},
        {u"'3px'", {Kind::Invalid, Unit::Px, 3}},
        {u"12ptx", {Kind::Invalid, Unit::Pt, 0}},
        {u"inherit", {Kind::Invalid, Unit::In, 0}},
        {u"nanpt", {Kind::Invalid, Unit::Pt, 0}},
        {u"1e99pt", {Kind::Invalid, Unit::Pt, kLargest}},
        {u"-1e999pt", {Kind::Invalid, Unit::Pt, -kLargest}},
    };
    for (const auto& [text, length] : cases)
        EXPECT_EQ(ParseAutoOrLength(text), length) << WideToUtf8(text);
}

TEST(Grammar, KeepsAListInOneWord) {
    // Blanks inside the parentheses vanish while runs outside shrink to one space, so splitting at
    // spaces leaves rgb(1,2,3) whole.
    EXPECT_EQ(NormalizeValueList(u" 1px\tsolid rgb(1, \n2,   3) "), u"1px solid rgb(1,2,3)");
}

}  // namespace
}  // namespace cssengine
