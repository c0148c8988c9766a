#include "import/cells/shown_text.h"

#include <gtest/gtest.h>

#include "win32/number_text.h"

namespace {

using shown_text::DeclaresCellValues;
using shown_text::DisplayedSeparators;
using shown_text::ShownTextReader;
using shown_text::ShownValue;

constexpr DisplayedSeparators kPoint;
constexpr DisplayedSeparators kComma{.decimal = u',', .thousands = u' '};
constexpr DisplayedSeparators kCommaAndPoints{.decimal = u',', .thousands = u'.'};

std::string Describe(std::u16string_view text, std::u16string_view format) {
    return WideToUtf8(text) + " under " + WideToUtf8(format);
}

TEST(ShownText, ReadsWhatTheFormatShowsBack) {
    const struct {
        std::u16string_view text;
        std::u16string_view format;
        DisplayedSeparators separators;
        double value;
    } cases[] = {
        // A shown value that was rounded is all that the page holds.
        {u"51,674.66", u"#,##0.00", kPoint, 51674.66},
        {u"  -51,674.66 ", u"#,##0.00", kPoint, -51674.66},
        {u"1.234.567,5", u"#,##0.0", kCommaAndPoints, 1234567.5},
        {u"12\u00A0345", u"#,##0", kComma, 12345},
        {u"+2.47%", u"\\+###0.00%;\\-###0.00%", kPoint, 0.0247},
        {u"-2.47%", u"\\+###0.00%;\\-###0.00%", kPoint, -0.0247},
        {u"5", u"0;0", kPoint, 5},
        {u"[5]", u"0;\\[0\\]", kPoint, -5},
        {u"4.50E-03", u"0.00E+00", kPoint, 0.0045},
        {u"2 3/8", u"# ?/8", kPoint, 2.375},
        {u"USD 7.00", u"\"USD \"0.00", kPoint, 7},
        {u"7.00 ---", u"0.00 *-", kPoint, 7},
        {u"7.00 ", u"0.00 *-", kPoint, 7},
        {u"12K", u"#,##0,\"K\"", kPoint, 12000},
        {u"1.2M", u"0.0,,\"M\"", kPoint, 1200000},
        {u"1234", u"General", kPoint, 1234},
        {u"0.125", u"General", kPoint, 0.125},
        {u"0,125", u"General", kComma, 0.125},
        // 29 February 1900 is a day of the 1900 system, and 1 March its 61st.
        {u"2/29/1900", u"m/d/yyyy", kPoint, 60},
        {u"3/1/1900", u"m/d/yyyy", kPoint, 61},
        {u"Monday, January 7, 2019", u"dddd, mmmm d, yyyy", kPoint, 43472},
        {u"7-Jan-19", u"d-mmm-yy", kPoint, 43472},
        {u"12:00 PM", u"h:mm AM/PM", kPoint, 0.5},
        {u"12:00 AM", u"h:mm AM/PM", kPoint, 0},
        {u"23:59:30.5", u"hh:mm:ss.0", kPoint, (86370 + 0.5) / 86400},
        {u"30:15", u"[h]:mm", kPoint, 30.25 / 24},
        {u"2019-01-07 08:30", u"yyyy-mm-dd hh:mm", kPoint, 43472 + 8.5 / 24},
    };
    ShownTextReader reader;
    for (const auto& c : cases) {
        const std::optional<ShownValue> value = reader.Read(c.text, c.format, c.separators);
        ASSERT_TRUE(value && value->kind == SsValueKind::Number) << Describe(c.text, c.format);
        EXPECT_DOUBLE_EQ(_wtof(value->text), c.value) << Describe(c.text, c.format);
    }
}

TEST(ShownText, WhatNoValueShowsStaysText) {
    const struct {
        std::u16string_view text;
        std::u16string_view format;
        DisplayedSeparators separators;
    } cases[] = {
        {u"1,234.5", u"#,##0.00", kPoint},  // a format with two decimals shows two
        {u"1234.50", u"#,##0.00", kPoint},  // and groups the thousands
        {u"5.3", u"0.0", kComma},           // the page shows a decimal comma
        {u"12", u"0.00%", kPoint},          // would show as 1200.00%
        {u"5 kg", u"0", kPoint},
        {u"-", u"0.00", kPoint},
        {u"2/30/2019", u"m/d/yyyy", kPoint},   // no such day
        {u"13:30 PM", u"h:mm AM/PM", kPoint},  // no such hour
        {u"Dek 24, 2018", u"mmm d, yyyy", kPoint},
        {u"J", u"mmmmm", kPoint},        // which month is not told
        {u"1,234", u"General", kPoint},  // General groups no thousands,
        {u"1.50", u"General", kPoint},   // writes no zeros after the last decimal,
        {u"-007", u"General", kPoint},   // none before the first digit,
        {u"+5", u"General", kPoint},     // no plus sign,
        {u" 5", u"General", kPoint},     // and no space
        {u"1234567890123456", u"General", kPoint},
        {u"12", u"@", kPoint},  // the text format keeps its own rule
    };
    ShownTextReader reader;
    for (const auto& c : cases)
        EXPECT_FALSE(reader.Read(c.text, c.format, c.separators)) << Describe(c.text, c.format);
}

TEST(ShownText, ErrorsAndBooleansShowUnderAnyFormatButText) {
    ShownTextReader reader;
    const auto read = [&](std::u16string_view text, std::u16string_view format) {
        const std::optional<ShownValue> value = reader.Read(text, format, kPoint);
        return value ? std::pair(value->kind, value->text) : std::pair(SsValueKind::Untyped, WString());
    };
    EXPECT_EQ(read(u" #DIV/0! ", u"0.00"), std::pair(SsValueKind::Error, WString(u"2")));
    EXPECT_EQ(read(u"TRUE", u"General"), std::pair(SsValueKind::Boolean, WString(u"TRUE")));
    EXPECT_EQ(read(u"FALSE", u"0%"), std::pair(SsValueKind::Boolean, WString(u"FALSE")));
    EXPECT_EQ(read(u"#DIV/0!", u"@").first, SsValueKind::Untyped);
    EXPECT_EQ(read(u"#7", u"0").first, SsValueKind::Untyped);
    EXPECT_EQ(read(u"True", u"General").first, SsValueKind::Untyped);
}

// The workbook shows the region's short date in the order of its own region, whatever the order of the format that
// stands for it.
TEST(ShownText, TheRegionsShortDateIsReadInTheOrderThatItShows) {
    const std::pair<std::u16string_view, double> cases[] = {
        {u"1/7/2019", 43472},  {u"07.01.2019", 43472}, {u"2019-01-07", 43472},
        {u"13/1/2019", 43478}, {u"1/7/19", 43472},     {u"1/7/2019 8:30", 43472 + 8.5 / 24},
    };
    ShownTextReader reader;
    for (const auto& [text, value] : cases) {
        const WString format = text.find(u':') == text.npos ? u"yyyy-m-d" : u"yyyy-m-d h:mm";
        const std::optional<ShownValue> read = reader.Read(text, format, kPoint);
        ASSERT_TRUE(read) << WideToUtf8(text);
        EXPECT_DOUBLE_EQ(_wtof(read->text), value) << WideToUtf8(text);
    }
    // The region's long date is read in the words of the regions that the renderer knows.
    const WString longDate = u"yyyy\"年\"m\"月\"d\"日\"";
    for (const std::u16string_view text : {u"Monday, January 7, 2019", u"7 January 2019", u"2019年1月7日"}) {
        const std::optional<ShownValue> read = reader.Read(text, longDate, kPoint);
        ASSERT_TRUE(read) << WideToUtf8(text);
        EXPECT_EQ(read->text, u"43472") << WideToUtf8(text);
    }
    // Any other format shows its own order only.
    EXPECT_FALSE(reader.Read(u"7.1.2019", u"m/d/yyyy", kPoint));
}

TEST(ShownText, SeparatorsComeFromTheStyleAsCssWritesThem) {
    EXPECT_EQ(DisplayedSeparators::FromStyle(u"\"\\,\"", u"\" \""), kComma);
    EXPECT_EQ(DisplayedSeparators::FromStyle(u"\",\"", u"\"\\.\""), kCommaAndPoints);
    EXPECT_EQ(DisplayedSeparators::FromStyle(u"", u""), kPoint);
    // A digit or a text of more than one character says nothing.
    EXPECT_EQ(DisplayedSeparators::FromStyle(u"\"5\"", u"\"ab\""), kPoint);
}

TEST(ShownText, APageDeclaresValuesByAnyValueAttribute) {
    EXPECT_TRUE(DeclaresCellValues("<td x:num=\"5\">5</td>"));
    EXPECT_TRUE(DeclaresCellValues("<td class=x x:str>a</td>"));
    EXPECT_TRUE(DeclaresCellValues("<td x:fmla=\"=A1\">"));
    EXPECT_TRUE(DeclaresCellValues("<TD X:NUM>5</TD>"));
    EXPECT_TRUE(DeclaresCellValues("<td\nx:bool=TRUE>"));
    EXPECT_FALSE(DeclaresCellValues("<x:DataValidation><x:ErrorStyle>Stop</x:ErrorStyle><x:Number>"));
    EXPECT_FALSE(DeclaresCellValues("<td>x:numbers</td>"));
    EXPECT_FALSE(DeclaresCellValues("<style>x\\:* {behavior:url(#default#VML);}</style><td>5</td>"));
    EXPECT_FALSE(DeclaresCellValues("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><x:ExcelWorkbook>"));
}

}  // namespace
