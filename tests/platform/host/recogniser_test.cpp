/*
 * Checks how typed text is sorted into numbers, booleans, errors and plain text. The tables pass
 * each string to Recognise and compare the constant's type, its exact value and the number format
 * it implies. The last test goes on to TypedInValue, which builds a token from the constant and
 * the text it came from.
 */
#include "host/formula/recogniser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/text.h"
#include "win32/code_page.h"

namespace host {
namespace {

// Dates are day counts with 1900-01-01 as 1. 1900-03-01 is 61, not 60, because the count includes
// a 29 February 1900 that the calendar lacks. Times are fractions of a day, so 18:00 adds 0.75.
TEST(Recogniser, ReadsNumbersWithTheFormatsTheyImply) {
    const struct {
        const char* text;
        double value;
        const char* format;
    } cases[] = {
        {"0", 0, ""},
        {"-12.50", -12.5, ""},
        {"+.5", 0.5, ""},
        {"999999999999999", 999999999999999, ""},
        {"0.30000000000000004", 0.30000000000000004, ""},
        {"1,234", 1234, "#,##0"},
        {"1,234,567.5", 1234567.5, "#,##0.00"},
        {"7%", 0.07, "0%"},
        {"-1.1%", -0.011, "0.00%"},
        {"$1,200", 1200, "$#,##0"},
        {"-$0.99", -0.99, "$#,##0.00"},
        {"1e-05", 1e-5, "0.00E+00"},
        {"1.5E3", 1500, "0.00E+00"},
        {"1900-01-01", 1, "yyyy-mm-dd"},
        {"1900-03-01", 61, "yyyy-mm-dd"},
        {"2024-02-29", 45351, "yyyy-mm-dd"},
        {"2024-02-29T18:00:00", 45351.75, "yyyy-mm-dd h:mm:ss"},
        {"12/31/99", 36525, "m/d/yyyy"},
        {"1/1/2000 6:00 AM", 36526.25, "m/d/yyyy h:mm"},
        {"12:00 am", 0, "h:mm AM/PM"},
        {"18:00:00", 0.75, "h:mm:ss"},
    };
    for (const auto& [text, value, format] : cases) {
        const Constant constant = Recognise(Utf8ToWide(text));
        EXPECT_EQ(constant.type, ConstantType::Number) << text;
        EXPECT_EQ(constant.value, value) << text;
        // An empty string in the table stands for a number that implies no format.
        EXPECT_EQ(WideToUtf8(TextOrEmpty(ImpliedFormatText(constant.format))), format) << text;
    }
}

// Some of these are read from whole numbers scaled by powers of ten, the others the long way; each must be the double
// nearest to what was written.
TEST(Recogniser, ReadsEachNumberAsTheNearestDouble) {
    // 1e22 is the largest power of ten that a double holds exactly, so 1e23 needs rounding.
    // 9007199254740993 is 2^53 + 1, which falls between two doubles. The comparison is exact, so
    // an error in the last bit fails.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.1", 0.1},
        {"123.734375", 123.734375},
        {"0.0078125", 0.0078125},
        {"1,234.5678", 1234.5678},
        {"12.5%", 12.5e-2},
        {"0.03%", 0.03e-2},
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"9.007199254740993E+15", 9.007199254740993E+15},
        {"1.2345678901234567890123", 1.2345678901234567890123},
        {"0.0000000000000000000001", 1e-22},
        {"0.00000000000000000000001", 1e-23},
        {"1.7976931348623157E+308", 1.7976931348623157E+308},
        {"4.9E-324", 4.9E-324},
        {"-2.5E-3", -2.5E-3},
        {"1.5E+0022", 1.5E+22},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Recognise(Utf8ToWide(text)).value, value) << text;
    // Zero and negative zero compare equal, so the sign has to be tested by itself.
    EXPECT_FALSE(std::signbit(Recognise(u"-0.0").value));
}

TEST(Recogniser, NeverDestroysText) {
    // Turning these into numbers would lose something, such as the zeros of `007` or the last
    // digits of a long number, or they are not valid at all, like 29 February 2023. `1e999` is too
    // large for a double and `1e-999` too small.
    for (const char* text : {"007",       "5,5",        "1-2",   "1/2",         "1234567890123456",
                             "1,2345",    "0,123",      "1.",    "1.2.3",       "-",
                             "$",         "%",          " 12",   "12E3",        "1e999",
                             "1e-999",    "0x10",       "inf",   "+4912345678", "2023-02-29",
                             "13/1/2020", "1899-12-31", "24:00", "3:1",         "13:00 PM",
                             "TRUE-ish",  "#N/A!",      "#1"})
        EXPECT_EQ(Recognise(Utf8ToWide(text)).type, ConstantType::Text) << text;
}

TEST(Recogniser, MakesTokensOfBooleansErrorsAndQuotedText) {
    const auto typeIn = [](const char16_t* text) { return TypedInValue(Recognise(text), text); };
    EXPECT_TRUE(IsBoolToken(typeIn(u"true").get()) && typeIn(u"true")->BoolValue());
    EXPECT_TRUE(IsBoolToken(typeIn(u"False").get()) && !typeIn(u"False")->BoolValue());
    EXPECT_EQ(ov::ErrorCode{typeIn(u"#div/0!")->ErrorValue()}, ov::ErrorCode::DivisionByZero);

    // The first apostrophe marks the entry as quoted and is not part of the text, so `''12` is
    // stored as `'12`. The clone must keep both the mark and the string after the temporary token
    // is gone.
    const TokenPtr copy = MakeToken(CloneExecToken, typeIn(u"''12").get());
    ASSERT_TRUE(IsStrToken(copy.get()));
    EXPECT_TRUE(copy->IsQuoted());
    EXPECT_EQ(WideToUtf8(msrGetStringResourceValue(copy->string)), "'12");
}

}  // namespace
}  // namespace host
