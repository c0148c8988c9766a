/*
 * Runs tables of input and expected text through three string conversions. NormalizeNumberFormat
 * works on a bare format, NumberFormatFromCss on a whole CSS value with its quotes and escapes,
 * and UnquoteCssText removes CSS quoting alone. ExpectAll drives them through one function pointer
 * type, so a new conversion with the same signature needs just a table.
 */
#include "import/model/number_format.h"

#include <gtest/gtest.h>

#include "import/model/css_text.h"

namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Both sides of the comparison are UTF-8, which keeps the tables and the failure messages
// readable; the text is widened just for the call.
void ExpectAll(WString (*convert)(WStringView), Cases cases) {
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WideToUtf8(convert(Utf8ToWide(text))), expected) << text;
}

TEST(NumberFormat, NamesAndEscapesAreResolved) {
    // Names match in any case. An escaped slash becomes a hyphen in short dates such as m\/d, but
    // stays a slash in yyyy\/mm\/dd hh. Hex escapes vary in length: \0022 and \022 are both a
    // double quote and \27 is an apostrophe. Backslashes at the very end are dropped.
    ExpectAll(NormalizeNumberFormat, {
                                         {"sTANDARD", "#,##0.00"},
                                         {"Short Date", "yyyy-m-d"},
                                         {R"(Yes\/No)", R"("Yes";"Yes";"No")"},
                                         {"[ENG]0.00", "0.00"},
                                         {R"(\[ENG\][$-409]d)", "[$-409]d"},
                                         {R"(\[eng\]d\/m)", "d-m"},
                                         {R"(y\/m)", "yyyy-m"},
                                         {R"(m\/d)", "m-d"},
                                         {R"(yyyy\/mm\/dd hh)", "yyyy/mm/dd hh"},
                                         {R"(0\\.00)", "0!.00"},
                                         {R"(0\\x)", "0x"},
                                         {R"(\\\(0\\\))", "(0)"},
                                         {R"(\0022a\\b\022\27)", R"("a\b"')"},
                                         {R"("\\"0)", R"("\"0)"},
                                         {R"("￥"0)", "￥0"},
                                         {R"(0\)", "0"},
                                         {R"(0\\)", "0"},
                                         {"", ""},
                                     });
}

TEST(NumberFormat, ValuesAsPagesWriteThemReachTheHostsSyntax) {
    // Two layers are undone in turn. In "yyyy\\-mm\\-dd" the CSS layer leaves yyyy\-mm\-dd, and
    // then the needless backslashes go. In "m\/d\/yy" the CSS layer already takes the backslash,
    // so the slash stays where the bare form above would get a hyphen. A doubled backslash before
    // 0022 still means a quote, but before 0000 it escapes a literal digit.
    ExpectAll(NumberFormatFromCss, {
                                       {R"("\#\,\#\#0\.00")", "#,##0.00"},
                                       {R"("\@")", "@"},
                                       {R"("On\/Off")", R"("On";"On";"Off")"},
                                       {R"("m\/d\/yy")", "m/d/yy"},
                                       {R"("yyyy\\-mm\\-dd")", "yyyy-mm-dd"},
                                       {R"x("0_\)\;\\\(0\\\)")x", R"(0_);\(0\))"},
                                       {R"("yyyy\0022\5E74\0022")", R"(yyyy"年")"},
                                       {R"("0\\m")", R"(0\m)"},
                                       {R"("\\0000\\-0\\*")", R"(\0000-0\*)"},
                                       {R"("0\\0022m\\0022")", R"(0"m")"},
                                       {R"("yyyy\0022\B144\0022\\ \dddd")", R"(yyyy"년" dddd)"},
                                       {R"("0\.0\\%")", R"(0.0\%)"},
                                       {R"("\0022open")", R"("open)"},
                                   });
}

TEST(CssText, QuotesAndEscapesAreRemoved) {
    // An escape takes at most four hex digits, so \000Ab is a line feed followed by b, and \0000
    // yields nothing. Quotes are removed as a matching pair, which leaves "a' and a lone quote as
    // they are. A final backslash stays, unlike in NormalizeNumberFormat.
    ExpectAll(UnquoteCssText, {
                                  {R"('&L\0022a\0022\000Ab')", "&L\"a\"\nb"},
                                  {R"(\00A5\,)", "￥,"},
                                  {R"(a\0000b\41)", "abA"},
                                  {R"("a')", R"("a')"},
                                  {R"(a\\b\)", R"(a\b\)"},
                                  {"\"", "\""},
                              });
}

}  // namespace
