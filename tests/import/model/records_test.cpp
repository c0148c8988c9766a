/*
 * Exercises the in-memory records of a book: its typed tables, the sparse cell grid, and the pools
 * that give equal fonts and formats one index. Formats refer to fonts by index, so the pool tests
 * add the font first and store the index that they get back. The last test merges two formats and
 * with them the fonts that they point to.
 */
#include <gtest/gtest.h>

#include "import/model/records/ss_book.h"

namespace {

TEST(Records, TableTakesOnlyItsOwnKindAndFollowsItsChildren) {
    const RefPtr<SsBook> book = MakeRef<SsBook>();
    try {
        // The throw must come before the table changes, which the check for children after the
        // catch confirms. The failure line is reached just when nothing is thrown.
        book->formats->AppendChild(MakeRef<SsFont>().Get());
        ADD_FAILURE() << "a font went into the format table";
    } catch (const vy_exception& error) {
        EXPECT_EQ(error.hr, E_INVALIDARG);
    }
    EXPECT_FALSE(book->formats->HasChildren());

    SsName& first = book->names->Add();
    SsName& second = book->names->Add();
    book->names->RemoveChild(&first);
    // An index is a position, not an identity: once the first name is gone, the second moves from
    // 1 to 0. Indexes outside the table, negative ones included, give null.
    EXPECT_EQ(book->names->Find(0), &second);
    EXPECT_EQ(book->names->Find(1), nullptr);
    EXPECT_EQ(book->names->Find(-1), nullptr);
}

TEST(Records, GridMakesCellsOnDemandAndKeepsThemInOrder) {
    const RefPtr<SsCellGrid> grid = MakeRef<SsCellGrid>();
    EXPECT_EQ(grid->FindCell(0, 0), nullptr);

    // The columns are asked for in the order 3, 9, 1, and row 2 comes after row 5, so the sorted
    // columns and the bounds checked below cannot result from mere appending.
    grid->GetCell(5, 3).text = u"three";
    grid->GetCell(5, 9);
    grid->GetCell(5, 1);
    grid->GetCell(2, 4);
    // A cell that the row gains may move the others, but the one asked for again is the same cell.
    SsCell& cell = grid->GetCell(5, 3);
    EXPECT_EQ(cell.text, u"three");
    EXPECT_EQ(grid->FindCell(5, 3), &cell);
    EXPECT_EQ(grid->FindCell(5, 2), nullptr);
    // Row 3 was never created although it lies between rows 2 and 5. FindCell reports that as null
    // and must not create anything.
    EXPECT_EQ(grid->FindCell(3, 3), nullptr);
    EXPECT_EQ(std::tuple(grid->firstRow, grid->lastRow, grid->firstColumn, grid->lastColumn), std::tuple(2, 5, 1, 9));

    std::vector<int> columns;
    for (const SsCell& each : grid->rows[5]->cells)
        columns.push_back(each.column);
    EXPECT_EQ(columns, (std::vector{1, 3, 9}));
}

TEST(Pools, CaseCountsInNumberFormatsButNotInNames) {
    const RefPtr<SsBook> book = MakeRef<SsBook>();
    const auto addFormat = [&](WStringView name, WString numberFormat) {
        SsXfValues format;
        format.SetStyleName(name);
        // Set takes the field flag together with the member, so the value is stored and also
        // marked as present.
        format.Set(SsXfField::NumberFormat, &SsXfValues::numberFormat, numberFormat);
        return book->formats->FindOrAdd(format);
    };
    EXPECT_EQ(addFormat(u".xl24", u"mm"), 0);
    EXPECT_EQ(addFormat(u".XL24", u"mm"), 0);
    EXPECT_EQ(addFormat(u".xl24", u"MM"), 1);
    // Two formats now bear this name, at indexes 0 and 1, and the lookup by name returns the
    // earlier one.
    EXPECT_EQ(book->formats->FindByStyleName(u".Xl24"), book->formats->Find(0));
    EXPECT_EQ(book->formats->FindByStyleName(u".xl25"), nullptr);

    EXPECT_EQ(book->fonts->FindOrAdd({.face = u"Arial"}), 0);
    EXPECT_EQ(book->fonts->FindOrAdd({.face = u"ARIAL"}), 0);
    EXPECT_EQ(book->fonts->FindOrAdd({.strikeOut = true, .face = u"Arial"}), 1);
}

TEST(Pools, IndexesDoNotWrapAtSixteenBits) {
    const RefPtr<SsBook> book = MakeRef<SsBook>();
    SsXfIndex last = kSsNoXf;
    // Each face is a different number, so every round adds one font and one format. With 16-bit
    // indexes the last one, 65999, would come out as 463.
    for (int32_t i = 0; i < 66000; ++i)
        last = book->formats->FindOrAdd({.fontIndex = book->fonts->FindOrAdd({.face = IntegerToText(i)})});
    EXPECT_EQ(last, 65999);
    EXPECT_EQ(book->fonts->Find(book->formats->Find(last)->fontIndex)->face, u"65999");
}

TEST(Pools, MergeFillsOnlyWhatTheTargetLacks) {
    const RefPtr<SsBook> book = MakeRef<SsBook>();
    SsFontValues small;
    small.Set(SsFontField::Height, &SsFontValues::height, 160);
    SsFontValues largeItalic;
    largeItalic.Set(SsFontField::Height, &SsFontValues::height, 480);
    largeItalic.Set(SsFontField::Italic, &SsFontValues::italic, true);

    SsXfValues target;
    target.Set(SsXfField::Font, &SsXfValues::fontIndex, book->fonts->FindOrAdd(small));
    // False is set on purpose here: a field that is present with the value false must still keep
    // out the true of the source.
    target.Set(SsXfField::Wrap, &SsXfValues::wrap, false);
    SsXfValues source;
    source.Set(SsXfField::Font, &SsXfValues::fontIndex, book->fonts->FindOrAdd(largeItalic));
    source.Set(SsXfField::Wrap, &SsXfValues::wrap, true);
    source.SetBorderStyle(ov::BorderSide::DiagonalDown, ov::LineStyle::Hair);
    source.SetStyleName(u".xl24");

    // The merged font has the height of one font and the italic of the other, so it is a further
    // font in the pool. The target's font index has to be read again after the call.
    MergeXf(target, source, *book->fonts);
    const SsFont& font = *book->fonts->Find(target.fontIndex);
    EXPECT_EQ(font.height, 160);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(target.wrap);
    EXPECT_TRUE(target.Has(SsXfField::DiagonalDownStyle));
    EXPECT_EQ(target.Border(ov::BorderSide::DiagonalDown).style, ov::LineStyle::Hair);
    // The name of a style is not among the things that a merge hands over.
    EXPECT_FALSE(target.Has(SsXfField::StyleName));
}

}  // namespace
