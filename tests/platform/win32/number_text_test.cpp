#include "win32/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "win32/code_page.h"
#include "win32/variant.h"

namespace {

TEST(NumberText, ReadsDecimalPrefixesOnly) {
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

TEST(NumberText, Saturates) {
    EXPECT_EQ(_wtoi(u"99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(_wtoi(u" -3000000000"), INT32_MIN);
    EXPECT_EQ(Saturate<uint8_t>(-1), 0);
    EXPECT_EQ(Saturate<int64_t>(1e300), INT64_MAX);
    EXPECT_EQ(Saturate<int32_t>(std::nan("")), 0);
}

TEST(Variant, ConvertsEnglishNumbersAndNothingElse) {
    const std::pair<const char16_t*, double> numbers[] = {
        {u" 1,234,567.5 ", 1234567.5}, {u"-$12", -12}, {u"$-12", -12}, {u"1.5E+3", 1500}, {u"007", 7}};
    for (const auto& [text, number] : numbers) {
        Variant value{std::u16string_view(text)};
        ASSERT_EQ(VariantChangeType(&value, &value, 0, VT_R8), S_OK) << WideToUtf8(text);
        EXPECT_EQ(value.dblVal, number);
    }
    for (const char16_t* text : {u"", u"5,5", u"0,125", u"1234,567", u"1,234,", u"1-2", u"12%", u"$", u"1e"}) {
        Variant value{std::u16string_view(text)};
        EXPECT_EQ(VariantChangeType(&value, &value, 0, VT_R8), DISP_E_TYPEMISMATCH) << WideToUtf8(text);
        EXPECT_EQ(BstrView(value.bstrVal), text);
    }
}

TEST(Variant, RoundsAndReportsOverflow) {
    Variant result;
    const Variant half(2.5), huge(3e9), vast(u"1e30");
    EXPECT_EQ(VariantChangeType(&result, &half, 0, VT_I4), S_OK);
    EXPECT_EQ(result.lVal, 2);
    EXPECT_EQ(VariantChangeType(&result, &huge, 0, VT_I4), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&result, &vast, 0, VT_DECIMAL), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&result, &half, 0, VT_BSTR), S_OK);
    EXPECT_EQ(BstrView(result.bstrVal), u"2.5");
}

}  // namespace
