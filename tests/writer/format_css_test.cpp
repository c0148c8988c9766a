/*
 * Checks the CSS that CssWriter makes from cell formats, without a page around it. WriteInlineCss
 * takes up to three sources, a format's own fields, its parent's and a fallback, each with a mask
 * of the fields it sets, and returns pairs of property and value that TextOf joins in their order.
 */
#include "writer/common/format_css.h"

#include <gmock/gmock.h>

#include "base/names/name_tables.h"

namespace {

using namespace writer;
using ov::XfField;
using testing::HasSubstr;

// The last colour has a zero top byte and is still written as #FFFF00: that byte of a palette
// entry does not reach the CSS.
constexpr uint32_t kPalette[] = {0xFF000000, 0xFFFF0000, 0x00FFFF00};
constexpr uint8_t kRed = 1;
constexpr uint8_t kYellow = 2;

// No blank is added after the colon, so one that shows in an expected text belongs to the value.
std::string TextOf(const CssDeclarations& declarations) {
    std::string text;
    for (const auto& [property, value] : declarations)
        text += WideToUtf8(GetAttributeName(property)) + ':' + WideToUtf8(value) + ';';
    return text;
}

// With a full mask each field counts as set by the format itself, and neither parent nor fallback
// is consulted.
std::string StyleOf(const XfAttributes& attributes, CssDialect dialect = CssDialect::Saved) {
    return TextOf(CssWriter(kPalette, dialect).WriteInlineCss({.own = {attributes, XfMask::Full()}}));
}

TEST(FormatCss, WritesOnlyWhatTheFormatHas) {
    // Rotations above 90 turn the other way and are written as 90 less the value: 91 gives -1 and
    // 180 gives -90. A solid fill takes its background from the pattern colour, other patterns
    // from the background colour. Colour 40 is past the three palette entries and gives black; an
    // unknown pattern leaves its name empty.
    const std::pair<XfAttributes, const char*> cases[] = {
        {XfAttributes{.rotation = 90}, "mso-rotate:90;"},
        {XfAttributes{.rotation = 91}, "mso-rotate:-1;"},
        {XfAttributes{.rotation = 180}, "mso-rotate:-90;"},
        {XfAttributes{.rotation = ov::kStackedRotation}, "layout-flow:vertical;"},
        {XfAttributes{.wrap = true, .shrinkToFit = true, .indent = 3},
         "white-space:normal;mso-char-indent-count:3;mso-text-control:shrinktofit;"},
        {XfAttributes{.pattern = ov::FillPattern::Solid, .patternColor = kRed, .backgroundColor = ov::kNoColor},
         "background:#FF0000;mso-pattern:none none;"},
        {XfAttributes{
             .pattern = ov::FillPattern::Gray50, .patternColor = ov::kAutomaticColor, .backgroundColor = kYellow},
         "background:#FFFF00;mso-pattern:auto gray-50;"},
        {XfAttributes{.pattern = ov::FillPattern{99}, .patternColor = 253, .backgroundColor = 40},
         "background:#000000;mso-pattern:#FFFFFFFF ;"},
    };
    for (const auto& [attributes, css] : cases) {
        EXPECT_EQ(StyleOf(attributes),
                  std::string("text-align:general;vertical-align:top;") + css + "mso-protection:unlocked visible;");
    }
    // Vertical alignment 6 writes no property at all, so protection follows text-align directly.
    EXPECT_EQ(StyleOf(XfAttributes{
                  .locked = true, .hidden = true, .hAlign = ov::HAlign::Distributed, .vAlign = ov::VAlign{6}}),
              "text-align:121;mso-protection:locked hidden;");
}

TEST(FormatCss, TheDialectsDifferInTheBlankBeforeABorder) {
    XfAttributes attributes;
    attributes.SetBorderStyle(ov::BorderSide::Right, ov::LineStyle::Hair);
    attributes.SetBorderStyle(ov::BorderSide::Top, ov::LineStyle::Double);
    attributes.SetBorderStyle(ov::BorderSide::DiagonalDown, ov::LineStyle::SlantedDashDot);
    attributes.SetBorderColor(ov::BorderSide::Top, kRed);

    EXPECT_THAT(StyleOf(attributes), HasSubstr("border-right: .67px dotted #000000;border-top: 2.67px double #FF0000;"
                                               "mso-diagonal-down: 1.6px dashed #000000;"));
    // Copied drops the blank before the top and diagonal borders but keeps it before the hair line
    // on the right. Sides without a colour of their own are black in both dialects.
    EXPECT_THAT(StyleOf(attributes, CssDialect::Copied),
                HasSubstr("border-right: .67px dotted #000000;border-top:2.67px double #FF0000;"
                          "mso-diagonal-down:1.6px dashed #000000;"));
}

TEST(FormatCss, EachFieldComesFromTheNearestFormatThatSetsIt) {
    const XfFont own{.height = 100, .bold = true, .italic = true};
    const XfFont parent{.height = 300, .strikeThrough = true, .color = kRed};
    const XfFont fallback{.height = 220, .underline = ov::Underline::Double, .color = kYellow};
    // The masks start empty, so a value counts only once its field is set below. The own italic
    // and the own height of 100 are never used.
    FormatSources format{.own = {.font = &own}, .parent = {.font = &parent}, .fallback = {.font = &fallback}};
    format.own.mask.Set(XfField::FontBold);
    for (const XfField field : {XfField::FontBold, XfField::FontColor, XfField::FontStrikeThrough})
        format.parent.mask.Set(field);

    EXPECT_THAT(TextOf(CssWriter(kPalette, CssDialect::Saved).WriteInlineCss(format)),
                testing::StartsWith("color:#FF0000;font-size:11.0pt;font-weight:700;font-style:normal;"
                                    "text-decoration:underline line-through;"));
}

}  // namespace
