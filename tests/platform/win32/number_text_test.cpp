/*
 * Reads numbers from text in several ways and holds the results to exact values, lengths and error
 * codes. Prefix reading stops where the number ends and reports how far it came, whereas English
 * reading takes the whole text or nothing. The generated cases use the standard library as the
 * reference. The variant tests go through the general conversion call, where a failure is a result
 * code and the source must survive it.
 */
#include "win32/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "win32/code_page.h"
#include "win32/variant.h"

namespace {

TEST(NumberText, ReadsDecimalPrefixesOnly) {
    // The length counts leading blanks, so " -12.5pt" gives 6. It also tells a zero that was read
    // from no number at all: "1e-999" is 0 with length 6, "inf" is 0 with length 0. An "e" without
    // digits is no exponent, so "1em" ends after the 1. Overflow stops at the largest double.
    const struct {
        std::string text;
        double value;
        size_t length;
    } cases[] = {
        {" -12.5pt", -12.5, 6},
        {"+.5", 0.5, 3},
        {"1e3x", 1000, 3},
        {"1em", 1, 1},
        {"0x10", 0, 1},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {".", 0, 0},
        {"1e999", DBL_MAX, 5},
        {"-1e999", -DBL_MAX, 6},
        {"1e-999", 0, 6},
        {"0." + std::string(400, '0') + "1", 0, 403},
        {std::string(400, '9'), DBL_MAX, 400},
    };
    for (const auto& c : cases) {
        const NumberPrefix<double> number = ReadDoublePrefix(Utf8ToWide(c.text));
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.length, c.length) << c.text;
    }
}

// Short numbers take a quicker road to their value, which must be the correctly rounded one all the same: the one that
// the standard reading gives. Among them are the edges of that road: 2^53 and one more, ten to the 22nd and 23rd, and
// more digits than a double holds. English numbers, wide or narrow, take a quicker road still for digits and a point.
TEST(NumberText, ReadsEveryNumberToItsNearestDouble) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "0.1",
                                      "0.3",
                                      "123.734375",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "900719925474099.3",
                                      "1e22",
                                      "1e23",
                                      "1.5e-22",
                                      "1.5e-23",
                                      "4.35e+0005",
                                      "0.0000000000000000000000017",
                                      "3.14159265358979323846264338327950288",
                                      "12345678901234567890",
                                      "123456789012345678901",
                                      "18446744073709551617",
                                      "5.",
                                      ".5",
                                      "-.5",
                                      "0.1234567890123456789012",
                                      "0.12345678901234567890123",
                                      "000000000000000000000000001.5"};
    // The seed is fixed, so every run tests the same texts and a failure can be repeated.
    for (uint32_t state = 7; texts.size() < 4000;) {
        // The argument is a bit mask, not an exclusive bound: next(3) gives 0 to 3, and only
        // values of the form 2^n - 1 reach every number up to them. The lowest eight bits are
        // dropped because in such a generator they repeat soonest.
        const auto next = [&state](uint32_t below) { return (state = state * 1664525 + 1013904223) >> 8 & below; };
        std::string text = (next(3) == 0 ? "-" : "") + std::to_string(next(0xFFFFFF)) + '.';
        // Up to 24 decimals, past the powers of ten that a double holds exactly.
        for (uint32_t decimals = next(1) ? next(7) : next(31) % 25; decimals > 0; --decimals)
            text += static_cast<char>('0' + next(0xFFFF) % 10);
        // Half of the texts get an exponent, from -16 to 15.
        if (next(1))
            text += 'e' + std::to_string(static_cast<int>(next(31)) - 16);
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        const bool negative = text.starts_with('-');
        double expected = 0;
        // The minus sign is skipped here and applied to the result below.
        std::from_chars(text.data() + negative, text.data() + text.size(), expected);
        const uint64_t expectedBits = std::bit_cast<uint64_t>(negative ? -expected : expected);
        const NumberPrefix<double> number = ReadDoublePrefix(text);
        // Bits are compared because -0 equals 0 as a double, and a lost sign would pass.
        EXPECT_EQ(std::bit_cast<uint64_t>(number.value), expectedBits) << text;
        EXPECT_EQ(number.length, text.size()) << text;
        for (const NumberPrefix<double> english : {ReadEnglishNumber(Utf8ToWide(text)), ReadEnglishNumber(text)}) {
            EXPECT_EQ(std::bit_cast<uint64_t>(english.value), expectedBits) << text;
            EXPECT_EQ(english.length, text.size()) << text;
        }
    }
}

// The narrow reading is the wide one, for the texts that take the quick road and for those next to it.
TEST(NumberText, ReadsEnglishNumbersAlikeWideAndNarrow) {
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"12", 12},      {"-12.25", -12.25}, {" 12 ", 12}, {"+12", 12}, {"$12", 12}, {"1,234.5", 1234.5},
        {"1.5e3", 1500}, {"-0", -0.0},       {"", 0},      {"-", 0},    {".", 0},    {"-.", 0},
        {"1.2.3", 0},    {"1-", 0},          {"--1", 0},   {"12%", 0},  {"1,23", 0}, {"١٢", 0},
    };
    for (const auto& c : cases) {
        const NumberPrefix<double> narrow = ReadEnglishNumber(c.text);
        const NumberPrefix<double> wide = ReadEnglishNumber(Utf8ToWide(c.text));
        EXPECT_EQ(std::bit_cast<uint64_t>(narrow.value), std::bit_cast<uint64_t>(c.value)) << c.text;
        EXPECT_EQ(std::bit_cast<uint64_t>(wide.value), std::bit_cast<uint64_t>(c.value)) << c.text;
        // A zero here means that the text was refused, with length 0, except for "-0", which is a
        // number. An accepted text is consumed whole, blanks and currency sign included: " 12 "
        // gives 4.
        EXPECT_EQ(narrow.length, c.value == 0 && c.text != "-0" ? 0 : c.text.size()) << c.text;
        EXPECT_EQ(wide.length, narrow.length) << c.text;
    }
}

TEST(NumberText, Saturates) {
    EXPECT_EQ(_wtoi(u"99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(_wtoi(u" -3000000000"), INT32_MIN);
    EXPECT_EQ(Saturate<uint8_t>(-1), 0);
    EXPECT_EQ(Saturate<int64_t>(1e300), INT64_MAX);
    // NaN has no nearest integer and becomes 0.
    EXPECT_EQ(Saturate<int32_t>(std::nan("")), 0);
}

TEST(Variant, ConvertsEnglishNumbersAndNothingElse) {
    const std::pair<const char16_t*, double> numbers[] = {
        {u" 1,234,567.5 ", 1234567.5}, {u"-$12", -12}, {u"$-12", -12}, {u"1.5E+3", 1500}, {u"007", 7}};
    for (const auto& [text, number] : numbers) {
        Variant value{std::u16string_view(text)};
        // Source and destination are the same variant, so the conversion must have read the text
        // before it replaces it.
        ASSERT_EQ(VariantChangeType(&value, &value, 0, VT_R8), S_OK) << WideToUtf8(text);
        EXPECT_EQ(value.dblVal, number);
    }
    // Commas are accepted only as thousands separators in their proper places: "1234,567" has four
    // digits before the first one, "5,5" one digit after it, and "0,125" is a decimal comma in
    // other languages.
    for (const char16_t* text : {u"", u"5,5", u"0,125", u"1234,567", u"1,234,", u"1-2", u"12%", u"$", u"1e"}) {
        Variant value{std::u16string_view(text)};
        EXPECT_EQ(VariantChangeType(&value, &value, 0, VT_R8), DISP_E_TYPEMISMATCH) << WideToUtf8(text);
        // A failed conversion in place leaves the text as it was.
        EXPECT_EQ(BstrView(value.bstrVal), text);
    }
}

TEST(Variant, RoundsAndReportsOverflow) {
    Variant result;
    // 2.5 lies halfway and goes to the even 2. 3e9 exceeds the 2147483647 of a 32-bit integer, and
    // 1e30 the roughly 7.9e28 of a decimal.
    const Variant half(2.5), huge(3e9), vast(u"1e30");
    EXPECT_EQ(VariantChangeType(&result, &half, 0, VT_I4), S_OK);
    EXPECT_EQ(result.lVal, 2);
    EXPECT_EQ(VariantChangeType(&result, &huge, 0, VT_I4), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&result, &vast, 0, VT_DECIMAL), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&result, &half, 0, VT_BSTR), S_OK);
    EXPECT_EQ(BstrView(result.bstrVal), u"2.5");
}

}  // namespace
