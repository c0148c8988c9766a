/*
 * Writes a workbook as one page by driving the filter's exporter through its interfaces. SaveBook
 * cuts each sheet that is not empty to its used range, sets up the exporter on the stream and
 * hands both to BookSaver. That sends styles, then a table for each excerpt with its cells,
 * merges, links and shapes, and at last the pictures. Objects obtained from the exporter are held
 * by Borrow, so they go back to their giver even when an exception ends the work.
 */
#include "host/save/save_book.h"

#include "host/formula/token_ptr.h"
#include "host/save/page_formats.h"
#include "host/save/picture_list.h"
#include "host/save/save_error.h"
#include "host/save/shown_text.h"
#include "ov/drawing_schema.h"
#include "ovhtmrw/exporter.h"

namespace host {
namespace {

using namespace per_imp;

// Holds what the exporter gave out, and returns it through the call that is meant for that.
template <class Object, class Giver, class Return>
auto Borrow(Object* object, Giver& giver, Return giveBack) {
    Require(object ? S_OK : E_UNEXPECTED);
    // The giver is captured by reference and has to outlive the borrowed object.
    const auto returner = [&giver, giveBack](Object* borrowed) { (giver.*giveBack)(borrowed); };
    return std::unique_ptr<Object, decltype(returner)>(object, returner);
}

// Asks for an object with one of the exporter's Get calls.
template <class Object, class Giver>
Object* Get(Giver& giver, int32_t (Giver::*get)(Object**)) {
    // The status of the call is dropped. A failure shows as the pointer staying null, which the
    // callers test with Require.
    Object* object = nullptr;
    (giver.*get)(&object);
    return object;
}

ExpLineInfo InfoOf(const Excerpt::Lines& lines) {
    return {.flags = lines.hidden ? ExpLineInfo::kHidden : 0,
            .size = lines.size,
            .first = lines.first,
            .count = lines.count};
}

// One object writes one page: records_ only grows, so a second Save would send every format twice.
class BookSaver {
public:
    BookSaver(IWorkBook& exporter, const Workbook& book, std::span<const Excerpt> sheets)
        : exporter_(exporter),
          book_(book),
          sheets_(sheets),
          formats_(book.Data().formats, sheets),
          shownTexts_(book.Data().formats) {}

    void Save() {
        // The order matters: cells refer to formats by number, so the styles go first, and
        // pictures get their numbers while the sheets' shapes are sent, so the media go last.
        exporter_.BeginDocument();
        SendStyles();
        SendSheets();
        SendMedia();
        Require(exporter_.Write());
    }

private:
    void SendStyles() {
        // Format numbers are sent in 16 bits, so 65536 formats, numbered 0 to 65535, still fit.
        if (formats_.Formats().size() > UINT16_MAX + 1)
            throw SaveError("the workbook has too many cell formats");
        // Unlike the borrowed objects, this one is deleted here, after EndStyles has taken it.
        const std::unique_ptr<IStyles> styles(Get(exporter_, &IWorkBook::GetStyles));
        Require(styles ? S_OK : E_UNEXPECTED);

        styles->SetPalette(book_.Data().palette.colors.data(), ov::kPaletteSize);
        styles->AddFonts(formats_.Fonts().data(), static_cast<int32_t>(formats_.Fonts().size()));
        // All records are stored before the loop below takes their addresses, as a growing vector
        // would move them.
        for (const CellFormat& format : formats_.Formats())
            records_.push_back(format.ToRecord());
        for (size_t number = 0; number < records_.size(); ++number)
            styles->AddXf(static_cast<uint16_t>(number), &records_[number], &records_[number].mask, 0);
        styles->EndXfs();
        styles->SetDefaultIndex(0);
        Require(exporter_.EndStyles(styles.get()));
    }

    void SendSheets() {
        // Declared outside the loop, so every sheet is given back before the book is.
        const auto book = Borrow(Get(exporter_, &IWorkBook::GetBook), exporter_, &IWorkBook::ReleaseBook);
        for (const Excerpt& excerpt : sheets_) {
            const auto sheet = Borrow(Get(*book, &IOvBook::GetSheet), *book, &IOvBook::ReleaseSheet);
            // The sheet counts describe the whole grid, the others just the block: ten rows give
            // rowCount 10 and lastRow 9.
            const ExpTableInfo info{.defaultRowHeight = excerpt.DefaultRowHeight(),
                                    .sheetRowCount = kRowCount,
                                    .sheetColumnCount = kColumnCount,
                                    .defaultColumnWidth = excerpt.DefaultColumnWidth(),
                                    .columnCount = excerpt.ColumnCount(),
                                    .rowCount = excerpt.RowCount(),
                                    .lastColumn = excerpt.ColumnCount() - 1,
                                    .lastRow = excerpt.RowCount() - 1};
            ITable* table = nullptr;
            if (!sheet->BeginTable(0, &info, 0, 0, &table))
                throw SaveError("a sheet is too large to be written as a table");
            // The borrowed table is a temporary that lasts until the end of this statement, so
            // EndTbl runs after SendTable is done or has thrown.
            SendTable(excerpt, *Borrow(table, *sheet, &IWorkSheet::EndTbl));
        }
    }

    void SendTable(const Excerpt& excerpt, ITable& table) {
        std::vector<ExpColumnInfo> columns;
        for (const Excerpt::Lines& lines : excerpt.Columns())
            columns.push_back(InfoOf(lines));
        table.SetColumnWidth(columns.data(), static_cast<uint32_t>(columns.size()));

        std::vector<Excerpt::Entry> entries;
        for (int row = 0; row < excerpt.RowCount(); ++row) {
            const ExpRowInfo info = InfoOf(excerpt.Row(row));
            table.SetRowHeight(&info);
            excerpt.CellsOf(row, entries);
            for (const Excerpt::Entry& entry : entries)
                SendCell(entry, table);
        }
        // SetCell carries the extents of a merge, but these have no stored cell at their first
        // place and would be lost without a call of their own.
        for (const Area& merge : excerpt.MergesWithoutCell()) {
            // Both rows come first here and then both columns, whereas an Area pairs row with
            // column.
            const ExpMergeRect rect{merge.firstRow, merge.lastRow, merge.firstColumn, merge.lastColumn};
            table.AddMergedCells(&rect);
        }
        for (const Link& link : excerpt.Links())
            SendLink(link, table);

        SendDrawing(excerpt, table);
        table.EndTable();
    }

    void SendCell(const Excerpt::Entry& entry, ITable& table) {
        // The exporter takes starts and fonts as two separate arrays, which have to live until
        // SetCell returns.
        std::vector<uint16_t> starts;
        std::vector<XfFont> fonts;
        for (const TextRun& run : entry.runs) {
            starts.push_back(static_cast<uint16_t>(run.start));
            fonts.push_back(run.font);
        }
        const ExpRunList runs{
            .count = static_cast<uint16_t>(starts.size()), .starts = starts.data(), .fonts = fonts.data()};
        // Extents count what lies beyond the first cell: a merge three columns wide has
        // columnExtent 2.
        const ExpCellInfo info{.column = entry.column,
                               .xfIndex = formats_.NumberOf(entry.cell),
                               .columnExtent = entry.columnExtent,
                               .rowExtent = entry.rowExtent,
                               .value = ValueOf(entry.cell)};
        const std::optional<std::u16string_view> shown = shownTexts_.Of(entry.cell, !starts.empty(), entry.width);
        table.SetCell(&info, starts.empty() ? nullptr : &runs, shown ? shown->data() : nullptr);
    }

    // The exporter only reads the token that it is given, so one number token serves every number of the page;
    // any other value, a text above all, has a token of its own that lasts until the next cell.
    const ExecToken* ValueOf(const Cell& cell) {
        // Storing the new token frees the one before, so a pointer from an earlier call must not
        // be used after this.
        if (cell.type != CellType::Number) {
            value_ = cell.ToToken();
            return value_.get();
        }
        if (!number_)
            number_ = MakeToken(CreateDblToken, cell.number);
        number_->number = cell.number;
        return number_.get();
    }

    static void SendLink(const Link& link, ITable& table) {
        // The texts are lent from the link. Rows 4 to 6 give a rowExtent of 2.
        const ExpHyperlinkInfo info{.address = link.address.c_str(),
                                    .location = link.location.c_str(),
                                    .tooltip = link.tip.c_str(),
                                    .firstRow = link.area.firstRow,
                                    .rowExtent = link.area.lastRow - link.area.firstRow,
                                    .firstColumn = link.area.firstColumn,
                                    .columnExtent = link.area.lastColumn - link.area.firstColumn};
        table.AddHyperlink(&info);
    }

    void SendDrawing(const Excerpt& excerpt, ITable& table) {
        const auto handler = Borrow(Get(table, &ITable::GetDrawingHandler), table, &ITable::ReleaseObject);
        ContentSink sink(*handler);
        // The same list serves all sheets, so numbering goes on from one to the next and a picture
        // shared by two is sent once.
        pictures_.SendShapes(excerpt, sink);
    }

    void SendMedia() {
        const auto handler = Borrow(Get(exporter_, &IWorkBook::GetMediaHandler), exporter_, &IWorkBook::ReleaseObject);
        ContentSink sink(*handler);
        sink.Open(DrawingSchemaId::Canvas);
        pictures_.SendImages(sink);
        sink.Close();
    }

    IWorkBook& exporter_;
    const Workbook& book_;
    std::span<const Excerpt> sheets_;
    PageFormats formats_;
    ShownTexts shownTexts_;
    // The exporter borrows these until the last cell.
    std::vector<XfRecord> records_;
    // Holds plain pointers to pictures, so the book's pictures have to stay in place until
    // SendMedia is done.
    PictureList pictures_;
    TokenPtr number_;
    TokenPtr value_;
};

}  // namespace

void SaveBook(const FilterExports& filter, const Workbook& book, IStream& page) {
    std::vector<Excerpt> sheets;
    // Each excerpt starts from the count of the ones before, so the limit holds for the whole
    // page: 2,000,000 empty places and then 1,500,000 more are refused. That happens before the
    // exporter is created.
    for (const KComPtr<Sheet>& sheet : book.Sheets()) {
        if (const std::optional<Area> used = Excerpt::UsedRange(*sheet))
            sheets.emplace_back(*sheet, *used, sheets.empty() ? 0 : sheets.back().EmptyPlaces());
    }

    const FilterMedium medium = FilterMedium::OfStream(&page);
    KComPtr<IKFilterMediaInit> media;
    Require(filter.createObject(kHtmlExporterClass, IKFilterMediaInit::kIid, media.PutVoid()));
    Require(media->Init(&medium));
    const KComPtr<IWorkBook> exporter = Query<IWorkBook>(media.Get());
    Require(exporter ? S_OK : E_NOINTERFACE);
    // The saver is a temporary and is gone before the exporter, the medium and the excerpts that
    // it uses are released.
    BookSaver(*exporter, book, sheets).Save();
}

}  // namespace host
