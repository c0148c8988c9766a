/*
 * Checks that sheet names become valid and unique, and that names are quoted in references where
 * they need it. A SheetNamer remembers the names it gave, ignoring case, so the rows of the first
 * table depend on their order.
 */
#include "import/context/sheet_names.h"

#include <gtest/gtest.h>

#include "support/wide_text.h"

namespace {

TEST(SheetNamer, MakesNamesValidAndUnique) {
    const WString longest(31, u'x');
    // The pair takes two UTF-16 units, 28 in all. Adding the four of the suffix exceeds 31, and a
    // cut at 27 would split the pair, so 26 remain.
    const WString withPairAtCut = WString(26, u'y') + u"😀";
    const std::pair<WString, WString> inTurn[] = {
        {u"Sales", u"Sales"},
        {u"Sales (2)", u"Sales (2)"},
        {u"SALES", u"SALES (3)"},
        {u"a/b", u"a_b"},
        {u"a?b", u"a_b (2)"},
        {WString(400, u'x'), longest},
        {longest, longest.substr(0, 27) + u" (2)"},
        {withPairAtCut, withPairAtCut},
        {withPairAtCut, WString(26, u'y') + u" (2)"},
    };
    SheetNamer namer;
    for (const auto& [wanted, given] : inTurn)
        EXPECT_EQ(namer.Take(wanted), given);
}

TEST(SheetNames, AreQuotedWhereAReferenceWouldMisreadThem) {
    for (const WStringView plain : {u"Costs", u"Sheet1", u"销售", u"a_b.c"})
        EXPECT_EQ(QuoteSheetName(plain), plain);
    for (const WString quoted : {u"My costs", u"2024", u"Q1", u"R2C3", u"c", u"a-b"})
        EXPECT_EQ(QuoteSheetName(quoted), u"'" + quoted + u"'");
    EXPECT_EQ(QuoteSheetName(u"Bob's"), u"'Bob''s'");
}

}  // namespace
