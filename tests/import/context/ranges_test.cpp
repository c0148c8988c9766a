/*
 * Checks how cell ranges are validated, classified and gathered from formula tokens and text. Rows
 * and columns are counted from zero with both ends included, and NamesOf turns the results into A1
 * names so that the expectations can be read. The last test needs a real workbook, because its
 * references name sheets.
 */
#include <gmock/gmock.h>

#include "base/objects/host_objects.h"
#include "host/formula/reference_text.h"
#include "import/context/exec_token_ptr.h"
#include "import/context/fetch.h"
#include "import/context/range_lists.h"
#include "support/import.h"

namespace {

// With these counts the last valid cell is row 99, column 9.
constexpr BookLimits kLimits{.rowCount = 100, .columnCount = 10};

RangeRef Range(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    return {&kLimits, 0, 0, firstRow, lastRow, firstColumn, lastColumn};
}

std::vector<std::string> NamesOf(const std::vector<RangeRef>& ranges) {
    std::vector<std::string> names;
    for (const RangeRef& range : ranges)
        names.push_back(host::AreaName({range.firstRow, range.firstColumn, range.lastRow, range.lastColumn}));
    return names;
}

TEST(RangeRef, IsCheckedAgainstTheLimits) {
    // A range with nothing but its limits set passes IsValid, although Classify calls it Invalid;
    // the explicit -1 rows further down fail both ideas of a usable range.
    RangeRef range{&kLimits};
    EXPECT_TRUE(range.IsValid());
    EXPECT_NO_THROW(range.SetCell(0, 99, 9));
    EXPECT_THROW(range.SetCell(0, 100, 0), vy_exception);
    EXPECT_FALSE(Range(-1, -1, 0, 0).IsValid());
    EXPECT_FALSE(Range(5, 3, 0, 0).IsValid());
}

TEST(RangeRef, IsClassified) {
    EXPECT_EQ(RangeRef{&kLimits}.Classify(), ov::RangeKind::Invalid);
    EXPECT_EQ(Range(0, 99, 0, 9).Classify(), ov::RangeKind::WholeSheet);
    EXPECT_EQ(Range(0, 1, 0, 9).Classify(), ov::RangeKind::WholeRows);
    EXPECT_EQ(Range(0, 99, 0, 1).Classify(), ov::RangeKind::WholeColumns);
    EXPECT_EQ(Range(0, 1, 0, 1).Classify(), ov::RangeKind::Area);
    EXPECT_EQ(Range(3, 3, 4, 4).Classify(), ov::RangeKind::SingleCell);
}

TEST(RangeRef, PutsTheCornersOfATokenInOrder) {
    // The corners are given backwards, rows 9 to 2 and columns 3 to 1. Sorted, they are rows 2 to
    // 9 and columns 1 to 3, which is B3:D10.
    const ov::ReferenceArea area{0, 0, 9, 2, 3, 1};
    ExecTokenPtr token;
    CreateRefToken(ov::ReferenceKind::Area, &area, token.Put());
    RangeRef range{&kLimits};
    range.FromToken(token.Get());
    EXPECT_THAT(NamesOf({range}), testing::ElementsAre("B3:D10"));
    EXPECT_TRUE(range.Contains(2, 3));
    // The row comes first: read as column 1, row 3, this cell would lie inside the range.
    EXPECT_FALSE(range.Contains(1, 3));
}

TEST(RangeLists, TakeSpacesForCommasAndOnlyTheirOwnSheet) {
    const auto book = MakeComObject<host::Workbook>();
    book->AddSheet(u"One", ov::SheetKind::Worksheet);
    book->AddSheet(u"Two", ov::SheetKind::Worksheet);
    const auto calc = Fetch(book, &IKBook::GetCalc);
    EXPECT_THAT(NamesOf(ParseRangeList(*calc, u"A1:B2 D4", 1)), testing::ElementsAre("A1:B2", "D4"));
    EXPECT_THAT(ParseRangeList(*calc, u"no range", 1), testing::IsEmpty());

    const auto compiler = Fetch(calc, &IKBookCalc::GetCompiler);
    compiler->Compile(u"=One!A1,Two!C3:C4", {ov::CompileOptions::kReferenceList});
    ov::CompileResult kind{};
    KComPtr<RangeList> list;
    CreateRangeList(list.Put());
    // Sheet index 1 is Two, so One!A1 is left out of the list.
    CollectSheetRanges(Fetch(compiler, &IKFormulaCompiler::GetResult, &kind).Get(), *book, 1, list.Get());
    EXPECT_THAT(NamesOf(RangesOf(list.Get())), testing::ElementsAre("C3:C4"));
}

}  // namespace
