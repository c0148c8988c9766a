// What a cell of a standard column shows for a value and its number format.

#include <gtest/gtest.h>

#include "nvo/number_format.h"
#include "win32/code_page.h"

namespace {

// The format is UTF-16, as the functions take it, and the expected text is UTF-8, to which Shown
// converts its result.
struct NumberCase {
    const char16_t* format;
    double value;
    const char* text;
};

struct TextCase {
    const char16_t* format;
    const char16_t* value;
    const char* text;
};

// Compiles the format and renders the value through both calls, the one that returns a string and
// the one that fills the caller's, and requires them to agree. A case in the tables below
// therefore covers both.
std::string Shown(const char16_t* text, double value) {
    ov::NumberFormat* compiled = nullptr;
    EXPECT_EQ(_XNFCompile(text, &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr format(compiled);
    Bstr shown;
    EXPECT_EQ(_XNFFormatNumber(format.get(), value, shown.Put()), S_OK);
    // The call into the caller's string replaces what a previous value left there.
    std::u16string into = u"left over";
    EXPECT_EQ(_XNFFormatNumberInto(format.get(), value, into), S_OK);
    EXPECT_EQ(into, shown.View());
    return WideToUtf8(shown.View());
}

// The overload for text values, chosen by the type of the second argument. It makes the same
// double check with the two text calls.
std::string Shown(const char16_t* text, const char16_t* value) {
    ov::NumberFormat* compiled = nullptr;
    EXPECT_EQ(_XNFCompile(text, &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr format(compiled);
    Bstr shown;
    EXPECT_EQ(_XNFFormatText(format.get(), value, shown.Put()), S_OK);
    std::u16string into = u"left over";
    EXPECT_EQ(_XNFFormatTextInto(format.get(), value, into), S_OK);
    EXPECT_EQ(into, shown.View());
    return WideToUtf8(shown.View());
}

void ExpectShown(std::initializer_list<NumberCase> cases) {
    // The message names the format and the value, since a failure would otherwise point at this
    // loop and not at the row of the table.
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(Shown(format, value), text) << WideToUtf8(format) << " of " << value;
}

// In a cell whose column shows `width` characters.
std::string ShownInColumn(const char16_t* text, double value, double width) {
    ov::NumberFormat* compiled = nullptr;
    EXPECT_EQ(_XNFCompile(text, &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr format(compiled);
    // Starts out filled, so a call that appended to the string or left it alone would fail the
    // comparison. The width may be a fraction, such as 8.43, or 0.
    std::u16string shown = u"left over";
    EXPECT_EQ(_XNFFormatNumberInColumn(format.get(), value, width, shown), S_OK);
    return WideToUtf8(shown);
}

// A column wider than General ever fills, as the cases that a spreadsheet shows in one.
constexpr double kWideColumn = 30;

TEST(FormatRender, GeneralFitsAStandardColumn) {
    // Eight characters fit here, with the sign among them. 12345678 fits, while -12345678 has nine
    // and turns into -1.2E+07. 99999999.6 rounds to 100000000, which has nine as well, so it
    // becomes 1E+08. Decimals are dropped before an exponent is used: 1234567.891234 shows as
    // 1234568.
    ExpectShown({
        {u"General", 0, "0"},
        {u"General", 18250.5, "18250.5"},
        {u"General", -0.4, "-0.4"},
        {u"General", 0.1 + 0.2, "0.3"},
        {u"General", 1.0 / 3, "0.333333"},
        {u"General", -2.0 / 3, "-0.66667"},
        {u"General", 2.2887227999999999, "2.288723"},
        {u"General", 1234567.891234, "1234568"},
        {u"General", 12345678, "12345678"},
        {u"General", -12345678, "-1.2E+07"},
        {u"General", 99999999.6, "1E+08"},
        {u"General", 123456789012, "1.23E+11"},
        {u"General", 1e15, "1E+15"},
        {u"General", -1.5e-7, "-1.5E-07"},
        {u"General", 0.0001, "0.0001"},
        {u"General", 0.00012345, "0.000123"},
        {u"General", 0.00001, "1E-05"},
        {u"General", 1.23456789e-100, "1.2E-100"},
        {u"", 7, "7"},
        {u"General\" kg\"", 2.5, "2.5 kg"},
    });
}

TEST(FormatRender, GeneralFitsTheColumnUpToElevenCharacters) {
    struct ColumnCase {
        double width;
        const char16_t* format;
        double value;
        const char* text;
    };
    // In a wide column the sign is not counted: -0.666666667 has eleven characters besides it. At
    // a width of 11 it is, so -12345678901 needs twelve and becomes -1.2346E+10. Nine characters
    // fit a width of 9.57. Even a width of 0 shows the 7, and the fixed format 0.00 ignores the
    // width.
    const ColumnCase cases[] = {
        {kWideColumn, u"General", 1234567.89, "1234567.89"},
        {kWideColumn, u"General", -12.34567, "-12.34567"},
        {kWideColumn, u"General", 1e-06, "0.000001"},
        {kWideColumn, u"General", 1.234567e-14, "1.23457E-14"},
        {kWideColumn, u"@", 1234567.89, "1234567.89"},
        // Eleven characters, and the sign besides them.
        {kWideColumn, u"General", 2.0 / 3, "0.666666667"},
        {kWideColumn, u"General", -2.0 / 3, "-0.666666667"},
        {kWideColumn, u"General", 12345678901, "12345678901"},
        {kWideColumn, u"General", 123456789012, "1.23457E+11"},
        {kWideColumn, u"General", 1e-7, "0.0000001"},
        {kWideColumn, u"General", 1.5e-8, "1.5E-08"},
        {kWideColumn, u"General\" kg\"", 1234567.89, "1234567.89 kg"},
        // A narrower column takes what it holds, the sign among it; only General fits itself to it.
        {11, u"General", -12345678901, "-1.2346E+10"},
        {9.57, u"General", 123456789, "123456789"},
        {9, u"General", 1234567891, "1.235E+09"},
        {8.43, u"General", 1234567.89, "1234568"},
        {8, u"General", 0.00001, "1E-05"},
        {3, u"General", 0.5, "0.5"},
        {0, u"General", 7, "7"},
        {3, u"0.00", 1234567.891, "1234567.89"},
    };
    for (const auto& [width, format, value, text] : cases)
        EXPECT_EQ(ShownInColumn(format, value, width), text)
            << WideToUtf8(format) << " of " << value << " in " << width;
    // Without a width, the column is a standard one.
    EXPECT_EQ(ShownInColumn(u"General", 1234567.89, ov::kStandardColumnCharacters), Shown(u"General", 1234567.89));
}

TEST(FormatRender, RoundsAtEachPrecision) {
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3, and they are judged on the decimal
    // digits: 2.675 is stored slightly below itself and still gives 2.68. A carry may add a digit,
    // as 9.999 gives 10.00. Digits after the fifteenth become zeros, so 123456789012345678 ends in
    // 346000. A ? without a digit leaves a blank, a # leaves nothing.
    ExpectShown({
        {u"0", 0.5, "1"},
        {u"0", 2.5, "3"},
        {u"0", -2.5, "-3"},
        {u"0", -0.4, "-0"},
        {u"0.0", 0.05, "0.1"},
        {u"0.00", 2.675, "2.68"},
        {u"0.00", 1.005, "1.01"},
        {u"0.000", 1.0005, "1.001"},
        {u"0.00", 9.999, "10.00"},
        {u"0.0000000000", 1.0 / 3, "0.3333333333"},
        {u"0.00", 123456789012345678.0, "123456789012346000.00"},
        {u"#.##", 1, "1."},
        {u"#.##", 0.5, ".5"},
        {u"0.0#", 2, "2.0"},
        {u"0.??", 2.5, "2.5 "},
        {u"???0", 12, "  12"},
        {u"0000", 12, "0012"},
        {u"#", 0, ""},
        {u".00", 1.5, "1.50"},
        // Fifteen digits at most are shown, of the exact value: also of a number whose shortest form has more, and
        // of one too small for a double's full precision.
        {u"0.00000000000000", 1.23456789012345, "1.23456789012345"},
        {u"0.000000000000000", 2.0 / 3, "0.666666666666667"},
        {u"0.000000000000000000", 0.1 + 0.2, "0.300000000000000000"},
        {u"0.00E+00", 5e-324, "4.94E-324"},
        // A number that is exactly a short decimal shows those digits, up to fifteen of them.
        {u"0.00", 123.734375, "123.73"},
        {u"0.000000", 0.000125, "0.000125"},
        {u"0", 999999999999999.0, "999999999999999"},
        {u"0", 1e15 + 2, "1000000000000000"},
    });
}

TEST(FormatRender, GroupsScalesAndPercents) {
    // A comma after the last placeholder divides by a thousand: 1234567 becomes 1234.567 and shows
    // as 1,235, and two commas turn 12345678 into 12.3. A percent sign multiplies by 100, so 0.125
    // is 12.5 and shows as 13%, but a quoted or escaped one is a plain character. Grouping follows
    // rounding: 999.5 becomes 1000 and then 1,000.
    ExpectShown({
        {u"#,##0.00", 18250.5, "18,250.50"},
        {u"#,##0.00", -1234567.891, "-1,234,567.89"},
        {u"#,##0", 999.5, "1,000"},
        {u"#,##0", 0, "0"},
        {u"0,000", 5, "0,005"},
        {u"#,##0,", 1234567, "1,235"},
        {u"0.0,,\"M\"", 12345678, "12.3M"},
        {u"0%", 0.125, "13%"},
        {u"0.0%", 0.4, "40.0%"},
        {u"0.00%", -0.0005, "-0.05%"},
        {u"0\"%\"", 5, "5%"},
        {u"0\\%", 5, "5%"},
        {u"000-00-0000", 123456789, "123-45-6789"},
        {u"(###) ###-####", 5551234567, "(555) 123-4567"},
    });
}

TEST(FormatRender, WritesExponents) {
    // Three whole places, as in ##0.0, keep the exponent a multiple of three: 12345 is 12.3E+3.
    // Rounding can push the number into the next step, so 999999 becomes 1000.0E+3 and is written
    // as 1.0E+6. E+ writes the sign of a positive exponent and E- leaves it out.
    ExpectShown({
        {u"0.00E+00", 12345, "1.23E+04"},
        {u"0.00E+00", 0.00012345, "1.23E-04"},
        {u"0.00E+00", 0, "0.00E+00"},
        {u"0.00E+00", 9.999e9, "1.00E+10"},
        {u"0.00E-00", 12345, "1.23E04"},
        {u"0.0E+0", -5e100, "-5.0E+100"},
        {u"##0.0E+0", 12345, "12.3E+3"},
        {u"##0.0E+0", 0.0012345, "1.2E-3"},
        {u"##0.0E+0", 999999, "1.0E+6"},
        {u"00.00E+00", 12345, "12.35E+03"},
        {u".0E+0.", 12345, "1.2E+4."},
    });
}

// The fraction is sought among the continued fraction's convergents whose denominator has no more
// digits than the format has places. For 0.14159265 these are 1/7, then 15/106, so two places give
// 1/7. A written denominator is kept unreduced: 0.3 * 8 = 2.4 gives 2/8.
TEST(FormatRender, FindsFractions) {
    ExpectShown({
        {u"# ?/?", 1.25, "1 1/4"},
        {u"# ?/?", 0.5, " 1/2"},
        {u"# ?/?", 3, "3    "},
        {u"# ?/?", 0, "0    "},
        {u"# ?/?", -2.75, "-2 3/4"},
        {u"# ?/?", 0.333, " 1/3"},
        {u"# ?\?/??", 1.25, "1  1/4 "},
        {u"# ?\?/??", 3.14159265, "3  1/7 "},
        {u"?/?", 2.5, "5/2"},
        {u"# ?/8", 1.3, "1 2/8"},
        {u"# ?\?/100", 0.37, " 37/100"},
        {u"# ?/?", 0.96, "1    "},
        // The last convergent whose denominator fits, not the nearest fraction (2/7 for 12.3).
        {u"# ?/?", 12.3, "12 1/3"},
        // A double just under its decimal still takes that decimal's fraction.
        {u"# ?/?", 0.3, " 1/3"},
        {u"# ??\?/??\?", 1234.567, "1234  55/97 "},
        // Written denominators of any length, spaces around the slash, and a numerator of 0 with no whole part.
        {u"# ?\?/16", 12.3, "12  5/16"},
        {u"# ?\?/16\" in\"", 0.5, "  8/16 in"},
        {u"?\?/??", 1e-05, " 0/1 "},
        {u"?/8", 0.01, "0/8"},
        {u"# ?? / ??\?\?\?\?\?\?\?", 12.3, "12  3 / 10       "},
        {u"# ?? / ??\?\?\?\?\?\?\?", 3, "3               "},
        {u"# ?\?/??\?\?\?\?\?\?", 1234.567, "1234 567/1000    "},
        // A long denominator stops at the fraction that is the number as a double tells it, and is padded.
        {u"# ?/??\?\?\?\?\?\?\?", 3.14159265, "3 2831853/20000000 "},
    });
}

TEST(FormatRender, ShowsDatesOfThe1900System) {
    // Day 1 is 1 January 1900, and day 60 is 29 February 1900, a date the calendar does not have
    // but the system counts. Weekdays follow that count, so day 1 shows as a Sunday, and from day
    // 61 on they agree with the calendar. Day 0 shows as 1/0/1900, and numbers below 0 or past 31
    // December 9999 show as eight hash signs.
    ExpectShown({
        {u"yyyy-mm-dd", 43525, "2019-03-01"},
        {u"m/d/yyyy", 1, "1/1/1900"},
        {u"m/d/yyyy", 59, "2/28/1900"},
        {u"m/d/yyyy", 60, "2/29/1900"},
        {u"m/d/yyyy", 61, "3/1/1900"},
        {u"m/d/yyyy", 0, "1/0/1900"},
        {u"m/d/yyyy", 2958465, "12/31/9999"},
        {u"m/d/yyyy", 2958466, "########"},
        {u"m/d/yyyy", -1, "########"},
        {u"d-mmm-yy", 45231, "1-Nov-23"},
        {u"dd mmmm yyyy", 44571, "10 January 2022"},
        {u"mmmmm", 44571, "J"},
        {u"mmm-yy", 36526, "Jan-00"},
        {u"ddd dddd", 45231, "Wed Wednesday"},
        {u"ddd", 1, "Sun"},
        {u"ddd", 61, "Thu"},
        {u"yy y yyy", 44089, "20 20 2020"},
        {u"[$-409]d-mmm-yyyy", 44089, "15-Sep-2020"},
    });
}

TEST(FormatRender, ShowsTimes) {
    // A time is rounded to the smallest unit of a second that the format shows, and to whole
    // seconds if it shows none; larger units are then cut off. 10:30:59.6 becomes 10:31:00 and
    // shows as 10:31, while 10:30:59 stays 10:30. The carry reaches the date: just before midnight
    // on 3/1/2019 shows as 3/2/2019 0:00. Brackets count past the usual limit, so 1.5 days are 36
    // hours.
    ExpectShown({
        {u"h:mm", 0.5, "12:00"},
        {u"hh:mm:ss", 0.75 + 1.0 / 86400, "18:00:01"},
        {u"h:mm AM/PM", 0.75, "6:00 PM"},
        {u"h:mm am/pm", 0.25, "6:00 AM"},
        {u"h:mm:ss A/P", 0, "12:00:00 A"},
        {u"h AM/PM", 0.5, "12 PM"},
        {u"h:mm", 10.0 / 24 + 30.5 / 1440 + 29.6 / 86400, "10:31"},
        {u"h:mm", 10.0 / 24 + 30.0 / 1440 + 59.0 / 86400, "10:30"},
        {u"h:mm:ss", 0.99999999, "0:00:00"},
        {u"mm:ss.0", 61.25 / 86400, "01:01.3"},
        {u"ss.000", 1.2345 / 86400, "01.235"},
        {u"m/d/yyyy h:mm", 43525.75, "3/1/2019 18:00"},
        {u"m/d/yyyy h:mm", 43525.99999999, "3/2/2019 0:00"},
        {u"[h]:mm:ss", 1.5, "36:00:00"},
        {u"[mm]:ss", 0.5 / 24, "30:00"},
        {u"[ss]", 1.0 / 24, "3600"},
        {u"[h]:mm", -0.5, "########"},
        {u"mm:ss", 1.0 / 24 + 61.0 / 86400, "01:01"},
        // Decimals of a second after the hours; AM/PM in capitals however it is written.
        {u"hh.000", 0.70707, "16.848"},
        {u"hh:mm:ss am/pm", 0.5, "12:00:00 PM"},
        {u"h:mm Am/pM", 0.75, "6:00 PM"},
        {u"h a/p", 0.75, "6 p"},
    });
}

TEST(FormatRender, ShowsErasAndTheHijriCalendar) {
    // The year under b is the Buddhist one, 1900 + 543 = 2443, of which a single b shows the last
    // two digits. The prefix B2 switches the date to the Hijri calendar and B1 to the Gregorian.
    ExpectShown({
        {u"b", 1, "43"},
        {u"bbbb", 1, "2443"},
        {u"e", 1, "1900"},
        {u"e-m-d", 45362, "2024-3-11"},
        {u"B2yyyymmdd", 1, "13170829"},
        {u"B2yyyy-mm-dd", 45362, "1445-09-02"},
        {u"B1yyyy-mm-dd", 45362, "2024-03-11"},
    });
}

TEST(FormatRender, ShowsLiteralsEscapesAndCurrencies) {
    ExpectShown({
        {u"$#,##0.00", 1234.5, "$1,234.50"},
        {u"$#,##0.00", -1234.5, "-$1,234.50"},
        {u"[$€-407]#,##0.00", 1234.5, "€1,234.50"},
        {u"#,##0.00 [$EUR]", 2, "2.00 EUR"},
        {u"0\" days\"", 3, "3 days"},
        {u"\\#0", 3, "#3"},
        {u"0_)", 3, "3 "},
        {u"_(* #,##0.00_)", 1234.5, " 1,234.50 "},
        {u"_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)", -1234.5, " $(1,234.50)"},
        {u"_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)", 0, " $-   "},
        {u"\"Yes\";\"Yes\";\"No\"", -3, "Yes"},
        {u"\"Yes\";\"Yes\";\"No\"", 0, "No"},
        {u"\"x\"", -3, "x"},
        {u"A\"TODO\"", -1, "ATODO"},
        // A fill character repeats to the cell's width, which a text has not.
        {u"_($* #,##0_)", 1, " $1 "},
        {u"0*-", 5, "5"},
        {u"**0", 5, "5"},
        // Past fifteen placeholders the number's own digits stay.
        {u"000.0000000000", 12.3456789, "012.3456789000"},
        {u"000.0000000000#####", 12.3456789, "012.3456789000"},
    });
}

TEST(FormatRender, ChoosesSectionsAndConditions) {
    // With two sections the second takes the negative numbers and drops their sign, and zero stays
    // with the first; a third section is for zero. With conditions the first that holds wins:
    // 12345 fails <1000, passes <1000000 and shows as 12.3K, and 2500000 falls through to the
    // last. A number that meets no condition of a one-section format is still shown.
    ExpectShown({
        {u"0.00;(0.00)", -5, "(5.00)"},
        {u"0.00;(0.00)", 0, "0.00"},
        {u"0;-0;\"zero\"", 0, "zero"},
        {u"0;-0;\"zero\"", -2, "-2"},
        {u"#,##0;[Red]-#,##0", -1234, "-1,234"},
        {u"[Blue]0;[Red]0", -7, "7"},
        {u"0;;", -4, ""},
        {u";;;", 4, ""},
        {u"[>=100]\"big\";[<0]\"neg\";\"small\"", 150, "big"},
        {u"[>=100]\"big\";[<0]\"neg\";\"small\"", -1, "neg"},
        {u"[>=100]\"big\";[<0]\"neg\";\"small\"", 5, "small"},
        {u"[<1000]0;[<1000000]0.0,\"K\";0.0,,\"M\"", 12345, "12.3K"},
        {u"[<1000]0;[<1000000]0.0,\"K\";0.0,,\"M\"", 2500000, "2.5M"},
        {u"[<1000]0;[<1000000]0.0,\"K\";0.0,,\"M\"", -5, "-5"},
        {u"[Red][<=100]0;[Blue][>100]0", 150, "150"},
        {u"[=1]\"one\";0", 2, "2"},
        {u"[>100]0", 5, "5"},
        {u"m/d/yyyy;@", 43525, "3/1/2019"},
        {u"#,##0.00 @;0", 1234.5, "1,234.50 @"},
        // General keeps its sign in a section that a condition chose, even the second.
        {u"[Red][>25]General;[Blue][<-10]General_);[Green]General;[Yellow]General", -25, "-25 "},
        {u"[Red][>25]General;[Blue][<-10]General_);[Green]General;[Yellow]General", 5, "5"},
        {u"[>25]0;[<-10]0_);0", -25, "25 "},
    });
}

TEST(FormatRender, ShowsTextInItsSection) {
    // Text goes to the fourth section, or to a last section that contains @. An empty fourth
    // section hides it, and a format without one for text shows it unchanged. In a text section,
    // General stands for the text just as @ does.
    const TextCase cases[] = {
        {u"General", u"Zürich", "Zürich"},
        {u"@", u"007", "007"},
        {u"0.00", u"abc", "abc"},
        {u"\"Name: \"@", u"Bob", "Name: Bob"},
        {u"0;-0;0;[Red]\"<\"@\">\"", u"x", "<x>"},
        {u"_(@_)", u"x", " x "},
        {u"0;-0;0;", u"x", ""},
        {u"m/d/yyyy;@", u"soon", "soon"},
        {u"[Red][<-25]General;[Blue][>25]General;[Green]General_);[Yellow]General", u"foo", "foo"},
        {u"0;0;0;\"[\"General\"]\"", u"foo", "[foo]"},
    };
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(Shown(format, value), text) << WideToUtf8(format);
}

TEST(FormatRender, ShowsEveryBuiltinFormat) {
    // One value runs through the formats by index. Its half shows the rounding, -1235 in the
    // format without decimals, and its sign tells the formats with brackets from those with a
    // minus.
    const std::pair<int, const char*> cases[] = {
        {0, "-1234.5"},      {1, "-1235"},        {2, "-1234.50"}, {3, "-1,235"},       {4, "-1,234.50"},
        {5, "($1,235)"},     {7, "($1,234.50)"},  {9, "-123450%"}, {10, "-123450.00%"}, {11, "-1.23E+03"},
        {12, "-1234 1/2"},   {13, "-1234  1/2 "}, {37, "(1,235)"}, {39, "(1,234.50)"},  {41, " (1,235)"},
        {43, " (1,234.50)"}, {48, "-1.2E+3"},     {49, "-1234.5"},
    };
    for (const auto& [index, text] : cases)
        EXPECT_EQ(Shown(_XNFGetExcelStr(index), -1234.5), text) << index;
    // The value is day 43525, 1 March 2019, at 18:30:15. Format 46 counts all hours since day 0:
    // 43525 * 24 + 18 = 1044618.
    const std::pair<int, const char*> dates[] = {
        {14, "3/1/2019"},       {15, "1-Mar-19"},   {16, "1-Mar"},         {17, "Mar-19"},
        {18, "6:30 PM"},        {19, "6:30:15 PM"}, {20, "18:30"},         {21, "18:30:15"},
        {22, "3/1/2019 18:30"}, {45, "30:15"},      {46, "1044618:30:15"}, {47, "30:15.0"},
    };
    for (const auto& [index, text] : dates)
        EXPECT_EQ(Shown(_XNFGetExcelStr(index), 43525 + (18.5 + 15.0 / 3600) / 24), text) << index;
}

// A format that repeats the text cannot make it longer than a cell shows, nor cut a character in two.
TEST(FormatRender, BoundsTheShownText) {
    ov::NumberFormat* compiled = nullptr;
    // Repeating a text of a million characters 250 times would make 250 million, so the bound must
    // hold while the text is being built.
    ASSERT_EQ(_XNFCompile(std::u16string(250, u'@').c_str(), &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr repeated(compiled);
    // The variable can be used again because the first format has already been handed to its
    // owner.
    ASSERT_EQ(_XNFCompile(u"General", &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr general(compiled);
    std::u16string shown;
    ASSERT_EQ(_XNFFormatTextInto(repeated.get(), std::u16string(1'000'000, u'x'), shown), S_OK);
    EXPECT_EQ(shown, std::u16string(ov::kMostShownCharacters, u'x'));
    ASSERT_EQ(_XNFFormatTextInto(repeated.get(), u"ab", shown), S_OK);
    EXPECT_EQ(shown.size(), 500u);
    // The bound also holds for a format that repeats nothing.
    ASSERT_EQ(_XNFFormatTextInto(general.get(), std::u16string(40'000, u'y'), shown), S_OK);
    EXPECT_EQ(shown.size(), ov::kMostShownCharacters);
    // The last character takes two UTF-16 units, and the limit falls between them. Both must go,
    // which leaves the result one unit short of the limit.
    const std::u16string paired = std::u16string(ov::kMostShownCharacters - 1, u'z') + u"\U0001F600";
    ASSERT_EQ(_XNFFormatTextInto(general.get(), paired, shown), S_OK);
    EXPECT_EQ(shown, paired.substr(0, ov::kMostShownCharacters - 1));
}

TEST(FormatRender, RefusesWhatItCannotShow) {
    ov::NumberFormat* compiled = nullptr;
    ASSERT_EQ(_XNFCompile(u"0", &compiled, nullptr), S_OK);
    const ov::NumberFormatPtr format(compiled);
    Bstr shown;
    // A null format, a null text and a number that is infinite or NaN are refused with an error
    // code, not shown as some text.
    EXPECT_EQ(_XNFFormatNumber(nullptr, 1, shown.Put()), E_INVALIDARG);
    EXPECT_EQ(_XNFFormatNumber(format.get(), std::numeric_limits<double>::infinity(), shown.Put()), E_INVALIDARG);
    EXPECT_EQ(_XNFFormatText(format.get(), nullptr, shown.Put()), E_INVALIDARG);
    std::u16string into = u"kept";
    EXPECT_EQ(_XNFFormatNumberInto(nullptr, 1, into), E_INVALIDARG);
    EXPECT_EQ(_XNFFormatNumberInto(format.get(), std::numeric_limits<double>::quiet_NaN(), into), E_INVALIDARG);
    EXPECT_EQ(_XNFFormatTextInto(nullptr, u"a", into), E_INVALIDARG);
    // Three refused calls have been given this string, and none may touch it: a caller's text is
    // replaced on success alone.
    EXPECT_EQ(into, u"kept");
}

}  // namespace
