// Models that no small page gives: built by hand, then written into the host.

#include "import/book/book_writer.h"

#include <gmock/gmock.h>

#include "base/objects/host_objects.h"
#include "import/book/array_ranges.h"
#include "support/import.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// Gives each test a document with an empty book and an empty host workbook. A test fills the book,
// calls Write, and then looks at the workbook.
class BookWriter : public testing::Test {
protected:
    void Write(WStringView sourcePath = u"") {
        KComPtr<IKBookImporter> importer;
        CreateBookImporter(importer.Put());
        // The importer needs its workbook before the writer starts sending sheets to it.
        importer->Init(workbook.Get());
        KSsBookWriter(*document, *importer, sourcePath).Write();
    }

    std::vector<std::string> SheetNames() const {
        std::vector<std::string> names;
        for (const auto& sheet : workbook->Sheets())
            names.push_back(WideToUtf8(sheet->Data().name));
        return names;
    }

    SsXfIndex AddFormatWithFace(WStringView face) {
        // The font goes in first because the format stores its index. Each value set is also
        // marked as given.
        SsFontValues font{.face = WString(face)};
        font.Mark(SsFontField::Face);
        SsXfValues format{.fontIndex = book.fonts->FindOrAdd(font)};
        format.Mark(SsXfField::Font);
        return book.formats->FindOrAdd(format);
    }

    const RefPtr<RFDocument> document = MakeRef<RFDocument>();
    // The book lives inside the document, so document has to be declared, and thus built, before
    // it.
    SsBook& book = document->AppendNew<SsBook>();
    const KComPtr<host::Workbook> workbook = MakeComObject<host::Workbook>();
};

TEST_F(BookWriter, GivesABookWithoutSheetsOneNamedAfterItsFile) {
    // The dot in the folder a.b must not pass for the start of an extension, and the brackets,
    // which a sheet name may not hold, become underscores.
    Write(u"/data/a.b/report[1].htm");
    EXPECT_THAT(SheetNames(), ElementsAre("report_1_"));
}

TEST_F(BookWriter, LeavesThePagesOwnNamesToTheirSheets) {
    // The first sheet would be Sheet1 by its position, but the page gives that name to the second,
    // so the first becomes "Sheet1 (2)". The third takes its number from its position, and the
    // file name goes unused.
    book.AddSheet();
    book.AddSheet().name = u"Sheet1";
    book.AddSheet().type = u"Chart";
    Write(u"/report.htm");
    EXPECT_THAT(SheetNames(), ElementsAre("Sheet1 (2)", "Sheet1", "Sheet3"));
    EXPECT_EQ(workbook->SheetAt(2)->Data().kind, ov::SheetKind::Chart);
}

TEST_F(BookWriter, FailsWhenTheHostRefusesASheet) {
    // The name is taken in the host and not in the book, so the writer cannot foresee the clash
    // and must pass the refusal on.
    workbook->AddSheet(u"Taken", ov::SheetKind::Worksheet);
    book.AddSheet().name = u"Taken";
    EXPECT_THROW(Write(), vy_exception);
}

TEST_F(BookWriter, FailsWithoutABookRecord) {
    // The book may be destroyed here, so the member must not be used from now on.
    document->RemoveChild(&book);
    try {
        Write();
        FAIL();
    } catch (const vy_exception& failure) {
        EXPECT_EQ(failure.hr, kModelWithoutBook);
    }
}

TEST_F(BookWriter, CutsOffWhatLiesPastTheLimits) {
    SsSheet& sheet = book.AddSheet();
    // The last cell of the grid must survive, while its neighbours one column to the right and one
    // row below are dropped.
    sheet.grid->GetCell(host::kRowCount - 1, host::kColumnCount - 1).text = u"last";
    sheet.grid->GetCell(host::kRowCount - 1, host::kColumnCount).text = u"right";
    sheet.grid->GetCell(host::kRowCount, 0).text = u"below";
    SsMergeCell& merge = sheet.merges->Add();
    merge.firstRow = host::kRowCount - 2;
    // Adding this count to the first row would overflow an int32_t. The merge has to end at the
    // last row instead, which leaves two rows, 1048575 and 1048576.
    merge.rowCount = INT32_MAX;
    merge.columnCount = 2;
    SsColInfo& columns = sheet.columns->Add();
    columns.firstColumn = host::kColumnCount - 1;
    // The column range starts in the last column and runs past the edge; its width must still
    // reach that one column.
    columns.lastColumn = host::kColumnCount + 5;
    columns.width = 300;
    Write();

    EXPECT_THAT(CellTexts(*workbook), ElementsAre(Pair("XFD1048576", "'last'")));
    EXPECT_THAT(ToJson(*workbook), HasSubstr("A1048575:B1048576"));
    EXPECT_EQ(workbook->SheetAt(0)->ColumnWidth(host::kColumnCount - 1), 300);
}

TEST_F(BookWriter, DropsARunWhoseStartTheHostCannotCount) {
    SsCell& cell = book.AddSheet().grid->GetCell(0, 0);
    cell.text = WString(70'000, u'x');
    // The second run starts at 65545, inside the text but past 16 bits. Cut to 16 bits it would
    // start at 9 and format the wrong characters, so the whole run is dropped.
    const SsRun runs[] = {{5, AddFormatWithFace(u"Early")}, {65'536 + 9, AddFormatWithFace(u"Late")}};
    cell.SetRuns(runs);
    Write();
    EXPECT_THAT(ToJson(*workbook), testing::AllOf(HasSubstr("Early"), Not(HasSubstr("Late"))));
}

TEST_F(BookWriter, EndsTheWalkOverFormatsThatInheritFromEachOther) {
    // Format 0 names 1 as its parent and has indent 4; format 1 names 0 and has indent 3.
    // Following parents would never end, and the cell must keep the indent of its own format, 4.
    for (const SsXfIndex parent : {1, 0}) {
        SsXfValues format{.indent = static_cast<uint8_t>(3 + parent), .parentIndex = parent};
        format.Mark(SsXfField::Parent);
        format.Mark(SsXfField::Indent);
        book.formats->FindOrAdd(format);
    }
    book.AddSheet().grid->GetCell(0, 0).formatIndex = 0;
    Write();
    EXPECT_EQ(FormatAt(*workbook, "A1").ToRecord().indent, 4);
}

TEST_F(BookWriter, NamesTheSheetOfAnAnchorAsTheHostKnowsIt) {
    book.AddSheet().name = u"Bob's";
    book.AddSheet().name = u"Bob's";
    SsName& name = book.names->Add();
    name.name = u"mark";
    name.formula = u"=R1C3";
    name.hasFormula = true;
    name.anchorSheet = 1;
    Write();
    // Both sheets ask for the same name, so the host knows the second as "Bob's (2)". The formula
    // must use that name, in quotes and with its apostrophe doubled.
    EXPECT_EQ(workbook->Names().at(0).formula, u"='Bob''s (2)'!R1C3");
}

TEST(BookOptions, OnlyAPageThatGivesItsColumnsKeepsTheirWidths) {
    // The mask leaves out the other option flags. Both pages hold the same table with a column
    // width and differ just in the Excel namespace.
    constexpr uint16_t kFitBoth = ov::BookOptionWord::kFitColumns | ov::BookOptionWord::kFitRows;
    const std::string table = "<body><table><col width=90><tr><td>a</td></tr></table></body></html>";
    const std::string office = "<html xmlns:x='urn:schemas-microsoft-com:office:excel'>";
    EXPECT_EQ(ImportPage("<html>" + table)->Options().flags & kFitBoth, kFitBoth);
    EXPECT_EQ(ImportPage(office + table)->Options().flags & kFitBoth, 0);
}

TEST(ArrayRanges, CoverTheirCellsOnceTheWalkReachesThem) {
    ArrayRanges ranges(5);
    ranges.Add({&host::kLimits, 0, 0, 2, 3, 1, 900});
    // The calls go down the rows in order, as a walk over a sheet does. Row 1, column 0 and row 4
    // lie outside the range, while row 3 is covered as far as column 5.
    EXPECT_FALSE(ranges.InArrayRange(1, 1));
    EXPECT_FALSE(ranges.InArrayRange(2, 0));
    EXPECT_TRUE(ranges.InArrayRange(2, 1));
    EXPECT_TRUE(ranges.InArrayRange(3, 5));
    EXPECT_FALSE(ranges.InArrayRange(4, 1));
}

}  // namespace
