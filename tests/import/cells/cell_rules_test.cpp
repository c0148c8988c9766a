/*
 * Checks the rules by which table cells become sheet cells, through direct calls with small
 * values: where a hole takes its look from, which spans are not merged, what kind an undeclared
 * value gets and how counts are limited. The tests share no state, so each table row can be read
 * on its own.
 */
#include <gtest/gtest.h>

#include "import/cells/cell_rules.h"
#include "import/cells/cell_spans.h"

namespace {

using ov::NumberCategory;

TEST(CellRules, AHoleTakesTheLookOfTheCellToItsLeftOrOfTheLastOfTheRowAbove) {
    constexpr int kColumns = 5;
    EXPECT_EQ(cells::CellBeforeHole({2, 3}, kColumns)->column, 2);
    EXPECT_EQ(cells::CellBeforeHole({2, 3}, kColumns)->row, 2);
    // At column 0 the rule wraps to the end of the row above: with five columns, {2, 0} gives row
    // 1, column 4. {0, 0} has no cell before it and gives no position.
    const std::optional<ov::CellPosition> atColumn0 = cells::CellBeforeHole({2, 0}, kColumns);
    ASSERT_TRUE(atColumn0);
    EXPECT_EQ(atColumn0->row, 1);
    EXPECT_EQ(atColumn0->column, kColumns - 1);
    EXPECT_FALSE(cells::CellBeforeHole({0, 0}, kColumns));
    EXPECT_FALSE(cells::HoleTakesLookOf(/*beforeExists=*/true, /*beforeIsMerged=*/true));
}

TEST(CellRules, SpansThatTheStyleOrTheAttributeMarksAreNoMerge) {
    using cssengine::MsoIgnore;
    struct Case {
        MsoIgnore styled;
        WStringView word;
        bool columns, rows, area;
    };
    // The area flag does not follow from the other two: style values that mark both directions set
    // it, while the word colspan-rowspan marks both and leaves it false.
    const Case cases[] = {
        {MsoIgnore::None, u"", false, false, false},
        {MsoIgnore::ColSpan, u"", true, false, false},
        {MsoIgnore::ColSpanRowSpan, u"", true, true, true},
        {MsoIgnore::ColSpan | MsoIgnore::RowSpan, u"", true, true, true},
        {MsoIgnore::None, u"colspan", true, false, false},
        // The attribute spells rows otherwise than the style property does.
        {MsoIgnore::None, u"rowlspan", false, true, false},
        {MsoIgnore::None, u"rowspan", false, false, false},
        {MsoIgnore::None, u"colspan-rowspan", true, true, false},
    };
    for (const Case& c : cases) {
        const cells::IgnoredSpans ignored = cells::IgnoredSpansOf(c.styled, c.word);
        EXPECT_EQ(ignored.columns, c.columns) << static_cast<int>(c.styled) << ' ' << WideToUtf8(c.word);
        EXPECT_EQ(ignored.rows, c.rows) << static_cast<int>(c.styled) << ' ' << WideToUtf8(c.word);
        EXPECT_EQ(ignored.area, c.area) << static_cast<int>(c.styled) << ' ' << WideToUtf8(c.word);
    }
}

TEST(CellRules, AnUndeclaredCellTakesItsKindFromItsNumberFormat) {
    struct Case {
        std::optional<NumberCategory> category;
        WStringView shown;
        SsValueKind kind;
    };
    // The text must read as a number from its first character: -.5 under Percentage is a Number,
    // but a leading space leaves 12 Untyped, and so does a Date category.
    const Case cases[] = {
        {std::nullopt, u"12", SsValueKind::Untyped},
        {NumberCategory::Text, u"12", SsValueKind::FormattedText},
        {NumberCategory::General, u"12", SsValueKind::Number},
        {NumberCategory::Percentage, u"-.5", SsValueKind::Number},
        {NumberCategory::General, u"abc", SsValueKind::Untyped},
        {NumberCategory::General, u" 12", SsValueKind::Untyped},
        // Too large for a decimal, but not for a cell.
        {NumberCategory::Number, u"1e300", SsValueKind::Number},
        {NumberCategory::Date, u"12", SsValueKind::Untyped},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cells::RecogniseValueByFormat(c.category, c.shown), c.kind) << WideToUtf8(c.shown);
}

TEST(CellRules, ARowRepeatAndASpanAreAtLeastOne) {
    EXPECT_EQ(cells::RowRepeat(3, [] { return 7; }), 3);
    // The callback's 7 counts only when the first argument is 0; a negative repeat becomes 1
    // without it.
    EXPECT_EQ(cells::RowRepeat(-2, [] { return 7; }), 1);
    EXPECT_EQ(cells::RowRepeat(0, [] { return 7; }), 7);
    EXPECT_EQ(CountOfText(u"0"), 1);
    EXPECT_EQ(CountOfText(std::string_view("-4")), 1);
    EXPECT_EQ(CountOfText(u" 3x"), 3);
    // The value exceeds 32 bits and saturates instead of wrapping round.
    EXPECT_EQ(CountOfText(std::string_view("99999999999")), INT32_MAX);
}

}  // namespace
