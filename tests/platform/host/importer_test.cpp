/*
 * Drives the importer the way a file reader would, with sheets, cells, formats, merges and
 * columns, then looks at the workbook it fills. The fixture ties a new importer to a new book and
 * adds one sheet, so index 0 is valid in every test and index 1 is not. Results are read back
 * through cell texts, the JSON form or the book itself. Several tests send records out of order or
 * twice, since the stored result must not depend on a tidy sequence.
 */
#include "host/book/importer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "base/objects/host_objects.h"
#include "support/import.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ImporterTest : public testing::Test {
protected:
    // Init comes first because it gives the importer the book that AddSheet then changes.
    ImporterTest() {
        importer->Init(book.Get());
        importer->AddSheet(u"Data", ov::SheetKind::Worksheet);
    }

    // Row and column count from zero. The token is a temporary that lives until the call returns,
    // so the importer cannot rely on the pointer afterwards.
    HRESULT SetNumber(int row, int column, double value, int format = ov::kNoFormat) {
        return importer->SetCellEx(0, row, column, MakeToken(CreateDblToken, value).get(), format, nullptr);
    }

    // The mask names a single field, so a test can fill one record with many settings and choose
    // which of them counts. The index starts at -1, so a call that sets no index is not mistaken
    // for format 0.
    int AddFormat(ov::XfField field, const XfRecord& record, int parentStyle = 0) {
        XfMask mask;
        mask.Set(field);
        int index = -1;
        importer->AddXf(mask, record, parentStyle, &index);
        return index;
    }

    KComPtr<Workbook> book = MakeComObject<Workbook>();
    KComPtr<IKBookImporter> importer = MakeImporter();
};

TEST_F(ImporterTest, RefusesWhatASpreadsheetWould) {
    // The last valid cell, XFD1048576, is accepted. The calls after it go one step too far or
    // break another rule, and the final check shows that they stored nothing.
    EXPECT_EQ(SetNumber(kRowCount - 1, kColumnCount - 1, 1), S_OK);
    EXPECT_EQ(SetNumber(kRowCount, 0, 1), E_INVALIDARG);
    EXPECT_EQ(SetNumber(0, kColumnCount, 1), E_INVALIDARG);
    EXPECT_EQ(SetNumber(-1, 0, 1), E_INVALIDARG);
    EXPECT_EQ(SetNumber(0, 0, NAN), E_INVALIDARG);
    // No format has been added, so index 5 refers to nothing.
    EXPECT_EQ(SetNumber(0, 0, 1, 5), E_INVALIDARG);
    EXPECT_EQ(importer->SetCell(1, 0, 0, nullptr, 0), E_INVALIDARG);
    // Sheet names are compared without regard to case, so `DATA` clashes with the `Data` of the
    // fixture.
    EXPECT_EQ(importer->AddSheet(u"DATA", ov::SheetKind::Worksheet), E_INVALIDARG);
    EXPECT_EQ(importer->AddSheet(u"a/b", ov::SheetKind::Worksheet), E_INVALIDARG);
    EXPECT_EQ(importer->AddName(1, u"Total", false), -1);
    EXPECT_THAT(CellTexts(*book), ElementsAre(Pair("XFD1048576", "1")));
}

TEST_F(ImporterTest, TakesCellsInAnyOrderAndKeepsAnArrayFormulaUnderItsValue) {
    KComPtr<IKTokenVector> formula;
    ASSERT_EQ(importer->CompileFormula(0, 0, 0, u"=C1:C2*2", formula.Put()), S_OK);
    // The area lists first row, first column, last row and last column from zero, so this is
    // B2:B3.
    const RangeRef range = RangeOf(0, {1, 1, 2, 1});
    SetNumber(2, 2, 1);
    SetNumber(2, 0, 2);
    importer->SetCellFormula(0, 0, 0, formula.Get(), nullptr, 0);
    // A value replaces an ordinary formula, so A1 ends as 3. The value set below at B2 joins the
    // array formula instead, giving `4 =C1:C2*2`.
    SetNumber(0, 0, 3);
    importer->SetArrayFormula(&range, formula.Get());
    importer->SetCell(0, 1, 1, MakeToken(CreateIntToken, 4).get(), 0);

    EXPECT_THAT(CellTexts(*book),
                ElementsAre(Pair("A1", "3"), Pair("A3", "2"), Pair("B2", "4 =C1:C2*2"), Pair("C3", "1")));
    // B3 lies inside the array range but was given no value, so it is not counted as a cell.
    EXPECT_EQ(book->CellCount(), 4u);
    EXPECT_THAT(ToJson(*book), HasSubstr(R"("array_range": "B2:B3")"));
}

// The formulas are kept apart from their cells, which must find theirs whatever the order they came in.
TEST_F(ImporterTest, KeepsFormulasWithTheirCellsInAnyOrder) {
    const auto setFormula = [&](int row, int column, std::u16string_view text) {
        KComPtr<IKTokenVector> formula;
        // The copy into a string guarantees the terminating null that c_str passes on, which a
        // view does not promise.
        ASSERT_EQ(importer->CompileFormula(0, row, column, std::u16string(text).c_str(), formula.Put()), S_OK);
        ASSERT_EQ(importer->SetCellFormula(0, row, column, formula.Get(), nullptr, 0), S_OK);
    };
    setFormula(1, 2, u"=1+1");
    setFormula(1, 0, u"=2+2");
    setFormula(0, 1, u"=3+3");
    setFormula(1, 1, u"=4+4");
    // A2 gets a second formula, which must replace `=2+2`, and C2 then gets a number, which must
    // remove `=1+1` without shifting the formulas of its neighbours.
    setFormula(1, 0, u"=5+5");
    SetNumber(1, 2, 7);

    EXPECT_THAT(CellTexts(*book),
                ElementsAre(Pair("A2", "=5+5"), Pair("B1", "=3+3"), Pair("B2", "=4+4"), Pair("C2", "7")));
}

TEST_F(ImporterTest, KeepsRunsWithTheirCellUntilItIsFilledAgain) {
    const uint16_t starts[] = {1, 3};
    const XfFont fonts[2] = {};
    const RichRuns two{.count = 2, .starts = starts, .fonts = fonts};
    // Starting one entry later makes this run begin at 3 instead of 1, so the check below can tell
    // a replaced run from a leftover of the first pair.
    const RichRuns one{.count = 1, .starts = starts + 1, .fonts = fonts};
    const TokenPtr text = MakeToken(CreateStrToken, u"abcd");
    for (const auto& [row, column] : {std::pair{1, 1}, {1, 0}, {0, 3}, {2, 0}})
        ASSERT_EQ(importer->SetCellEx(0, row, column, text.get(), ov::kNoFormat, &two), S_OK);
    // Filling a cell without runs must clear the old ones, even though the text is the same.
    ASSERT_EQ(importer->SetCellEx(0, 1, 1, text.get(), ov::kNoFormat, nullptr), S_OK);
    ASSERT_EQ(importer->SetCellEx(0, 1, 0, text.get(), ov::kNoFormat, &one), S_OK);

    const CellStore& cells = book->SheetAt(0)->Data().cells;
    EXPECT_TRUE(cells.RunsOf(1, 1).empty());
    ASSERT_EQ(cells.RunsOf(1, 0).size(), 1U);
    EXPECT_EQ(cells.RunsOf(1, 0).front().start, 3);
    EXPECT_EQ(cells.RunsOf(0, 3).size(), 2U);
    EXPECT_EQ(cells.RunsOf(2, 0).size(), 2U);
}

TEST_F(ImporterTest, ResolvesFormatsThroughMaskStyleRowAndPalette) {
    XfRecord record;
    record.ownFont.bold = true;
    record.ownFont.italic = true;
    record.ownFont.color = 10;
    XfMask bold;
    // Only bold is taken from the record for `Strong`; its italic flag stays out of the result.
    bold.Set(ov::XfField::FontBold);
    int style = 0;
    importer->AddStyle(u"Normal", {}, record, &style);
    importer->AddStyle(u"Strong", bold, record, &style);
    AddFormat(ov::XfField::Wrap, record);
    // `style` now holds the index of `Strong`, as the second AddStyle overwrote the first. The
    // format takes only its font colour from the record, and bold comes from the style.
    const RowColInfo row{.format = static_cast<uint16_t>(AddFormat(ov::XfField::FontColor, record, style))};
    importer->SetRows(0, 0, 0, &row);
    // The cell has no format of its own and falls back to that of row 0.
    SetNumber(0, 0, 1);
    uint32_t colors[11] = {};
    colors[10] = 0xFF123456;
    // The palette arrives after the cell, so colour index 10 must be looked up late. It becomes
    // `#123456`, without the leading FF.
    importer->SetPalette(11, colors);

    EXPECT_THAT(ToJson(*book),
                HasSubstr(R"({"name": "Arial", "size": 10, "bold": true, "color": "#123456"}, "style": "Strong"})"));
    EXPECT_TRUE(FormatAt(*book, "A1").font.bold);
}

TEST_F(ImporterTest, RefusesExactlyTheMergesThatOverlap) {
    // A fixed seed and a plain remainder give the same sequence on each run, so a failing step can
    // be repeated.
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    std::vector<Area> accepted;
    for (int step = 0; step < 2000; ++step) {
        // Mostly from the top down, with steps back.
        const int row = step / 4 + below(step % 5 == 0 ? 12 : 1);
        const int column = below(30);
        const Area area{row, column, row + below(6), column + below(4)};
        // Comparing with every accepted area is slow but simple, and serves as the reference for
        // the importer's answer. Refused areas must stay out of the list, or later steps would
        // expect false overlaps.
        const bool isFree = std::ranges::none_of(accepted, [&](const Area& other) { return area.Meets(other); });
        ASSERT_EQ(importer->MergeRange(0, row, column, area.lastRow, area.lastColumn, ov::kNoFormat) == S_OK, isFree);
        if (isFree)
            accepted.push_back(area);
    }
}

TEST_F(ImporterTest, ALaterColumnRecordCutsIntoEarlierOnes) {
    const auto setWidth = [&](int first, int last, uint32_t width) {
        const RowColInfo info{.size = width};
        importer->SetColumns(0, first, last, &info);
    };
    // The third call takes column 2 from the first record and column 3 from the second. The fourth
    // splits what is left of 3 to 5, so column 5 keeps 200 and column 6 has the default.
    setWidth(0, 2, 100);
    setWidth(3, 5, 200);
    setWidth(2, 3, 300);
    setWidth(4, 4, 400);
    std::vector<int> widths;
    for (int column = 0; column < 7; ++column)
        widths.push_back(book->SheetAt(0)->ColumnWidth(column));
    EXPECT_THAT(widths, ElementsAre(100, 100, 300, 300, 400, 200, kDefaultColumnWidth));
}

TEST_F(ImporterTest, AnAbandonedDocumentLeavesNothingBehind) {
    SetNumber(0, 0, 1, AddFormat(ov::XfField::Wrap, {}));
    AddFormat(ov::XfField::Locked, {});
    importer->AddName(ov::kBookScope, u"Total", false);
    // Ending without a Commit drops the sheet, cell, formats and name. The importer stays usable:
    // `Data` can be added again and format indexes restart at 0.
    ASSERT_EQ(importer->EndDocument(), S_OK);

    EXPECT_EQ(importer->Commit(), E_UNEXPECTED);
    EXPECT_EQ(importer->AddSheet(u"Data", ov::SheetKind::Worksheet), S_OK);
    EXPECT_EQ(AddFormat(ov::XfField::Wrap, {}), 0);
    EXPECT_EQ(book->CellCount(), 0u);
    EXPECT_TRUE(book->Names().empty());
    EXPECT_EQ(book->Restarts(), 1);
}

TEST_F(ImporterTest, JsonCarriesAnyTextAndEveryDigit) {
    // The lone surrogate 0xD800 has no valid UTF-8 form and comes out as the replacement
    // character, while the control character becomes an escape.
    importer->SetCellEx(0, 0, 0, MakeToken(CreateStrToken, u"\"\\\n\x01\xD800é").get(), 0, nullptr);
    SetNumber(0, 1, 0.1 + 0.2);
    SetNumber(0, 2, 1e21);
    EXPECT_THAT(ToJson(*book), HasSubstr(R"(
        {"ref": "A1", "type": "string", "value": "\"\\\n\u0001�é", "format": 0},
        {"ref": "B1", "type": "number", "value": 0.30000000000000004, "format": 0},
        {"ref": "C1", "type": "number", "value": 1e+21, "format": 0}
)"));
}

TEST_F(ImporterTest, APageSetupIsMadeOnceAndOnlyForASheetThatExists) {
    KComPtr<IKSheetPageSetup> first;
    KComPtr<IKSheetPageSetup> second;
    ASSERT_EQ(GetBookSheetPageSetup(importer.Get(), 0, first.Put()), S_OK);
    ASSERT_EQ(GetBookSheetPageSetup(importer.Get(), 0, second.Put()), S_OK);
    // Comparing the pointers shows that the second call returned the existing object, not an equal
    // copy.
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(GetBookSheetPageSetup(importer.Get(), 1, second.Put()), E_FAIL);
    EXPECT_EQ(GetBookSheetPageSetup(importer.Get(), -1, second.Put()), E_FAIL);
}

}  // namespace
}  // namespace host
