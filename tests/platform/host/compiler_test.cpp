/*
 * Checks how text becomes range lists, formulas and constant values against a small workbook with
 * four sheets. Ranges turns the result of CompileRanges into a compact string, so that a table row
 * can state sheets and cells together. Compile is checked for keeping the source text and for the
 * type of its first token, which is read on demand. The remaining tests cover the character sets
 * used for scanning and the evaluation of constants.
 */
#include "host/formula/compiler.h"

#include <gtest/gtest.h>

#include "host/book/workbook.h"
#include "host/formula/reference_text.h"
#include "host/text.h"
#include "win32/code_page.h"

namespace host {
namespace {

class CompilerTest : public testing::Test {
protected:
    CompilerTest() {
        // The order gives the sheet indexes 0 to 3 that the expected strings use. Two of the names
        // hold quotes, commas, spaces or brackets, so they have to be quoted in a reference.
        for (const char16_t* name : {u"First", u"Bob's, too", u"Last", u"Q&A (1)"})
            book->AddSheet(name, ov::SheetKind::Worksheet);
    }

    // Each range as "sheets!cells", read from cell C3 of the first sheet.
    std::string Ranges(std::string_view text, uint32_t flags = 0) const {
        std::string names;
        for (const RangeRef& range : CompileRanges(*book, Utf8ToWide(text), {.flags = flags, .row = 2, .column = 2})) {
            // The two sheet indexes are written without a separator, so `02!A1` means sheets 0 to
            // 2. This stays readable only while indexes have one digit.
            names += names.empty() ? "" : " ";
            names +=
                std::to_string(range.firstSheet) + std::to_string(range.lastSheet) + '!' + AreaName(*AreaOf(&range));
        }
        return names;
    }

    KComPtr<Workbook> book = MakeComObject<Workbook>();
};

TEST_F(CompilerTest, ReadsListsOfRanges) {
    // Corners may come in either order and empty list items are skipped. In the last row, read
    // from C3, `R[1]C[-1]` is one row down and one column left, B4, which gives A1:B4.
    const std::pair<const char*, const char*> cases[] = {
        {"$b$2", "00!B2"},
        {"C9:A1,,XFD1048576", "00!A1:C9 00!XFD1048576"},
        {"$1:$2,$Z:$AA", "00!A1:XFD2 00!Z1:AA1048576"},
        {"='Bob''s, too'!A1,last!B2", "11!A1 22!B2"},
        {"'Q&A (1)'!B2", "33!B2"},
        {"First:Last!A1", "02!A1"},
        {"R1C1:R[1]C[-1]", "00!A1:B4"},
    };
    for (const auto& [text, ranges] : cases)
        EXPECT_EQ(Ranges(text), ranges) << text;
    // `R5` is also a cell in column R, so the flag is what makes it the whole of row 5.
    EXPECT_EQ(Ranges("R5", ov::CompileOptions::kR1C1), "00!A5:XFD5");
    // One bad reference leaves the list empty. XFE and 1048577 are one past the last column and
    // row, and `R[-3]C` from row 3 would land on row 0.
    for (const char* text :
         {"", "A", "7", "A0", "XFE1", "A1048577", "A99999999999", "A1:B", "A1+1", "Gone!A1", "R[-3]C"})
        EXPECT_EQ(Ranges(text), "") << text;
}

TEST_F(CompilerTest, KeepsAFormulaAsItsTextAndKnowsItsKind) {
    // A lone constant or reference has its own type, and anything with an operator or a call is an
    // Expression. `=1/2/2003` is therefore two divisions, not a date.
    const std::pair<const char16_t*, ov::TokenType> cases[] = {
        {u"=12", ov::TokenType::Integer},
        {u"=1.5", ov::TokenType::Double},
        {u"=\"a\"\"(\"", ov::TokenType::String},
        {u"=true", ov::TokenType::Boolean},
        {u"=#REF!", ov::TokenType::Error},
        {u"=Last!$A$1", ov::TokenType::Reference},
        {u"=1/2/2003", ov::TokenType::Expression},
        {u"=\"a\"&\"b\"", ov::TokenType::Expression},
        {u"= SUM('a (b'!A1,T[[#All],[x'[]])", ov::TokenType::Expression},
    };
    for (const auto& [text, type] : cases) {
        SCOPED_TRACE(WideToUtf8(text));
        const KComPtr<TokenVector> formula = Compile(*book, text, {});
        const ExecToken* token = nullptr;
        ASSERT_TRUE(formula && formula->GetAt(0, &token) == S_OK);
        EXPECT_EQ(token->Type(), type);
        EXPECT_EQ(formula->Text(), text);
    }
}

// The tokens are read when they are first asked for, so a token that is set first must not be read over.
TEST_F(CompilerTest, KeepsATokenSetBeforeAnyWasRead) {
    const KComPtr<TokenVector> formula = Compile(*book, u"=Last!A1", {});
    ASSERT_TRUE(formula);
    const TokenPtr number = MakeToken(CreateDblToken, 2.5);
    // This must stay ahead of the first GetAt. Reading a token earlier would fill the vector and
    // the case under test would not arise.
    ASSERT_EQ(formula->SetAt(0, number.get()), S_OK);
    const ExecToken* token = nullptr;
    ASSERT_EQ(formula->GetAt(0, &token), S_OK);
    EXPECT_EQ(token->number, 2.5);
    EXPECT_EQ(formula->Count(), 1);
    EXPECT_EQ(formula->Text(), u"=Last!A1");
}

TEST_F(CompilerTest, LeavesProseAlone) {
    for (const char16_t* text : {u"A1", u"-1+2", u"=", u"=====", u"=> next", u"=1+", u"=(a", u"=a)(", u"=\"open"})
        EXPECT_FALSE(Compile(*book, text, {})) << WideToUtf8(text);
    // With kDefinition the leading `=` may be missing, and the stored text gains it.
    EXPECT_EQ(Compile(*book, u"A1", {.flags = ov::CompileOptions::kDefinition})->Text(), u"=A1");
}

// The sets of characters that end names and formulas hold ASCII only: a wide character never matches a member that
// shares its low bits.
TEST(AsciiSet, HoldsExactlyItsCharacters) {
    // The length is given because the literal starts with a null character, at which a view made
    // from the pointer alone would end, leaving the set empty.
    constexpr AsciiSet set(std::u16string_view(u"\0?@\x7F=", 5));
    for (const char16_t c : {u'\0', u'?', u'@', u'\x7F', u'='})
        EXPECT_TRUE(set.Contains(c)) << int{c};
    // 0xBD equals `=` (0x3D) in its low seven bits and 0x013D in its low eight, so a lookup that
    // masks the character without a range check would fail here.
    for (const char16_t c : {u'>', u'A', u'\x7E', u'\x80', u'\xBD', u'\u013D', u'\uFF1D', u'\uFFFF'})
        EXPECT_FALSE(set.Contains(c)) << int{c};
}

TEST_F(CompilerTest, EvaluatesOnlyConstants) {
    const KComPtr<IKFormulaCompiler> compiler = MakeCompiler(*book);
    ExecToken* value = nullptr;
    // Evaluate works on the text compiled last, so each Compile has to come before its Evaluate.
    compiler->Compile(u"=A1", {});
    EXPECT_EQ(compiler->Evaluate(&value, {}), E_FAIL);
    compiler->Compile(u"=50%", {});
    ASSERT_EQ(compiler->Evaluate(&value, {}), S_OK);
    EXPECT_EQ(TokenPtr(value)->number, 0.5);
}

}  // namespace
}  // namespace host
