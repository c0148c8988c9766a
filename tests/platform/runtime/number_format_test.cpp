/*
 * Compiles number format codes, asks the compiled form about its sections and category, and
 * converts numbers to text and back. The format tests go through one helper that takes ownership
 * of the compiled format, so a test can hold it or let it go at the end of the statement. The
 * conversion tests call their functions directly on local buffers.
 */
#include "nvo/number_format.h"

#include <gtest/gtest.h>

#include "win32/code_page.h"

namespace {

using ov::NumberCategory;

// The compiler is a parameter because the Excel dialect has its own entry point. Success and a
// non-null format must come together; a refused text yields a null pointer, which callers test.
ov::NumberFormatPtr Compile(const char16_t* text, decltype(_XNFCompile) compile = _XNFCompile) {
    ov::NumberFormat* format = nullptr;
    const HRESULT result = compile(text, &format, nullptr);
    EXPECT_EQ(SUCCEEDED(result), format != nullptr);
    return ov::NumberFormatPtr(format);
}

TEST(NumberFormat, KnowsItsSectionsAndCategory) {
    // The near misses matter most: a semicolon within quotes starts no section, an escaped percent
    // sign makes no percentage, and [$-409] without a symbol leaves a date a date. Empty text is
    // General with one section, while three bare semicolons make four empty ones.
    const struct {
        const char16_t* text;
        int sections;
        NumberCategory category;
    } cases[] = {
        {u"", 1, NumberCategory::General},
        {u"general", 1, NumberCategory::General},
        {u"#,##0.00;[Red]-#,##0.00", 2, NumberCategory::Number},
        {u"0\" days; or so\"", 1, NumberCategory::Number},
        {u"0\\%", 1, NumberCategory::Number},
        {u"0.0%", 1, NumberCategory::Percentage},
        {u"0.00E+00", 1, NumberCategory::Scientific},
        {u"# ?/?", 1, NumberCategory::Fraction},
        {u"[$€-407]0", 1, NumberCategory::Currency},
        {u"[$-409]mmm", 1, NumberCategory::Date},
        {u"m/d/yyyy;@", 2, NumberCategory::Date},
        {u"[h]:mm", 1, NumberCategory::Time},
        {u"@", 1, NumberCategory::Text},
        {u"\"Yes\";\"Yes\";\"No\"", 3, NumberCategory::Literal},
        {u";;;", 4, NumberCategory::Empty},
    };
    for (const auto& [text, sections, category] : cases) {
        SCOPED_TRACE(WideToUtf8(text));
        const ov::NumberFormatPtr format = Compile(text);
        ov::NumberFormatSections info;
        int isText = 0;
        ASSERT_EQ(_XNF_GetSectsInfo(format.get(), &info), S_OK);
        ASSERT_EQ(_XNF_OV_IsSingleStringSect(format.get(), &isText), S_OK);
        EXPECT_EQ(info.count, sections);
        EXPECT_EQ(info.category, category);
        // A text section beside others does not count: "m/d/yyyy;@" is a date.
        EXPECT_EQ(isText != 0, category == NumberCategory::Text);
    }
}

TEST(NumberFormat, RefusesWhatIsNotClosedAndAFifthSection) {
    for (const char16_t* text : {u"0\"x", u"[Red0", u"0;0;0;@;0"})
        EXPECT_FALSE(Compile(text)) << WideToUtf8(text);
}

TEST(NumberFormat, TranslatesTheEscapesOfPages) {
    Bstr text;
    // An exclamation mark escapes the next character and comes out as a backslash. Within quotes,
    // or at the very end with nothing to escape, it stays as it is.
    _XNFUnCompile(Compile(u"0!.00!;\"a!b\"!", _XNFCompileForExcel).get(), text.Put(), nullptr);
    EXPECT_EQ(WideToUtf8(text.View()), "0\\.00\\;\"a!b\"!");
}

TEST(NumberFormat, EveryBuiltinFormatCompiles) {
    for (int index = 0; index < ov::kBuiltinNumberFormatCount; ++index)
        EXPECT_TRUE(Compile(_XNFGetExcelStr(index))) << index;
    EXPECT_EQ(_XNFGetExcelStr(ov::kBuiltinNumberFormatCount), nullptr);
}

TEST(NumberConversion, ReadsWholeFiniteNumbersOnly) {
    double value = 0;
    EXPECT_EQ(VDS_TextToDbl(u"-1,234.5", &value), S_OK);
    EXPECT_EQ(value, -1234.5);
    for (const char16_t* text : {u"", u"12 apples", u"nan", u"1e999"})
        EXPECT_TRUE(FAILED(VDS_TextToDbl(text, &value))) << WideToUtf8(text);
}

TEST(NumberConversion, WritesNoMoreDigitsThanItNeeds) {
    // Sixteen digits turn 0.30000000000000004 into 0.3. The largest double keeps seventeen, since
    // rounded to sixteen it would read back as infinity. Plain notation runs from 0.0001 up to
    // 1e15.
    const std::pair<double, std::string> cases[] = {
        {0.065268, "0.065268"},
        {-100, "-100"},
        {0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e15, "1000000000000000"},
        {1e16, "1E+16"},
        {1.0 / 3, "0.3333333333333333"},
        {0.1 + 0.2, "0.3"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const auto& [number, text] : cases) {
        char16_t buffer[78];
        _ftog(number, buffer, 16, std::size(buffer));
        EXPECT_EQ(WideToUtf8(buffer), text);
    }
}

TEST(NumberConversion, WritesWithinItsBuffer) {
    char16_t buffer[8];
    // The full text, 1.5E+300, has eight characters and needs a ninth place for the terminator;
    // seven fit, and seven is the count returned.
    EXPECT_EQ(_ftog(1.5e300, buffer, 16, 8), 7);
    EXPECT_EQ(WideToUtf8(buffer), "1.5E+30");
}

}  // namespace
