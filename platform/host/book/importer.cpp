/*
 * Lets a filter fill a workbook through one interface, call by call. Init binds the importer to a
 * book, and the other calls check their arguments and write straight into the data of that book or
 * of one of its sheets. Formats and sheets have to be added before calls that refer to them by
 * index. Cell writes meet in PutCell, row and column records in SetLines. Because nothing is held
 * back, Commit has no data left to write.
 */
#include "host/book/importer.h"

#include <algorithm>
#include <utility>

#include "host/book/workbook.h"
#include "host/formula/compiler.h"
#include "host/formula/recogniser.h"
#include "host/text.h"

namespace host {
namespace {

class Importer : public Implements<IKBookImporter> {
public:
    HRESULT Init(IKBook* book) override {
        // The cast gives null for a book of another class. The result is stored before it is
        // tested, so a failed Init also drops the book bound earlier.
        book_ = KComPtr<Workbook>(dynamic_cast<Workbook*>(book));
        return book_ ? S_OK : E_INVALIDARG;
    }

    HRESULT GetWorkbook(IKBook** book) override { return HandOut(book_, book) == S_OK ? S_OK : E_UNEXPECTED; }

    HRESULT SetPalette(int count, const uint32_t* colors) override {
        if (!book_ || !colors || count < 0 || count > ov::kPaletteSize)
            return E_INVALIDARG;
        // A shorter list replaces the first colours and leaves the rest of the palette as it was.
        std::copy_n(colors, count, book_->Data().palette.colors.begin());
        return S_OK;
    }

    HRESULT AddXf(const XfMask& mask, const XfRecord& record, int parentStyle, int* format) override {
        if (!book_ || !format)
            return E_INVALIDARG;
        return Assign(*format, book_->Data().formats.AddFormat(mask, record, parentStyle));
    }

    HRESULT AddStyle(const char16_t* name, const XfMask& mask, const XfRecord& record, int* style) override {
        if (!book_ || !name || !style)
            return E_INVALIDARG;
        return Assign(*style, book_->Data().formats.AddStyle(name, mask, record));
    }

    HRESULT AddSheet(const char16_t* name, ov::SheetKind kind) override {
        return book_ && book_->AddSheet(name, kind) ? S_OK : E_INVALIDARG;
    }

    int AddName(int sheet, const char16_t* name, bool hidden) override {
        // Failure is -1 here, not an HRESULT, since the result is an index. A name for the whole
        // book has no sheet to look up, so that check is skipped for it.
        if (!book_ || TextOrEmpty(name).empty() || (sheet != ov::kBookScope && !SheetAt(sheet)))
            return -1;
        return book_->DefineName(sheet, name, hidden);
    }

    HRESULT SetNameTokens(int index, IKTokenVector* tokens) override {
        return book_ && tokens && book_->SetNameFormula(index, FormulaText(tokens)) ? S_OK : E_INVALIDARG;
    }

    HRESULT SetSheetFlags(int sheet, ov::SheetFlags flags) override {
        Sheet* target = SheetAt(sheet);
        return target ? Assign(target->Data().flags, flags) : E_INVALIDARG;
    }

    HRESULT SetUsedRange(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn) override {
        const Area area{firstRow, firstColumn, lastRow, lastColumn};
        Sheet* target = SheetHolding(sheet, area);
        return target ? Assign(target->Data().announcedArea, area) : E_INVALIDARG;
    }

    HRESULT SetColumns(int sheet, int first, int last, const RowColInfo* info) override {
        // Row 0 merely completes the area, so that its validity depends on the columns alone.
        // SetRows does the same with column 0.
        return SetLines(SheetHolding(sheet, {0, first, 0, last}), &SheetData::columns, first, last, info);
    }

    HRESULT SetRows(int sheet, int first, int last, const RowColInfo* info) override {
        return SetLines(SheetHolding(sheet, {first, 0, last, 0}), &SheetData::rows, first, last, info);
    }

    HRESULT MergeRange(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn, int format) override {
        const Area area{firstRow, firstColumn, lastRow, lastColumn};
        Sheet* target = SheetHolding(sheet, area);
        // Add comes last because it changes the sheet: a bad format is refused before the merge is
        // recorded.
        if (!target || !IsFormat(format) || !target->Data().merges.Add(area))
            return E_INVALIDARG;
        // A merged area shows the format of its first cell.
        if (format != ov::kNoFormat)
            target->Data().cells.Ensure(firstRow, firstColumn, format).format = format;
        return S_OK;
    }

    HRESULT AddCondFormat(const RangeRef* ranges, int rangeCount, const CondFormatRecord* rules,
                          int ruleCount) override {
        std::optional<std::vector<Area>> areas = AreasOf(ranges, rangeCount);
        // `ranges` is read only once AreasOf has accepted it. The sheet of the first range
        // receives the whole list.
        Sheet* target = areas ? SheetAt(ranges->firstSheet) : nullptr;
        if (!target || !rules || ruleCount < 1 || ruleCount > ov::kMaxConditions)
            return E_INVALIDARG;
        ConditionalFormat format{std::move(*areas), {}};
        // Conditions are stored by priority, and the last rule given ranks highest: rules 0, 1, 2
        // are kept as 2, 1, 0.
        for (int index = ruleCount - 1; index >= 0; --index)
            format.conditions.emplace_back(rules[index]);
        target->Data().conditionalFormats.push_back(std::move(format));
        return S_OK;
    }

    HRESULT AddValidation(const RangeRef* ranges, int rangeCount, const ValidationRecord* rule) override {
        std::optional<std::vector<Area>> areas = AreasOf(ranges, rangeCount);
        Sheet* target = areas ? SheetAt(ranges->firstSheet) : nullptr;
        if (!target || !rule)
            return E_INVALIDARG;
        target->Data().validations.emplace_back(std::move(*areas), *rule);
        return S_OK;
    }

    HRESULT SetCell(int sheet, int row, int column, const ExecToken* value, int format) override {
        // Changes value and format alone; a formula or runs that the cell already has stay.
        // SetCellEx and SetCellFormula replace those too.
        return PutCell(sheet, row, column, value, format, [](CellStore&, Cell&) {});
    }

    HRESULT SetCellEx(int sheet, int row, int column, const ExecToken* value, int format,
                      const RichRuns* runs) override {
        return PutCell(sheet, row, column, value, format, [&](CellStore& cells, Cell& cell) {
            // The empty text removes a formula, so the cell becomes a plain constant. Null `runs`
            // likewise clears the old ones.
            cells.SetFormula(row, cell, {});
            cells.SetRuns(row, cell, runs);
        });
    }

    HRESULT SetCellFormula(int sheet, int row, int column, IKTokenVector* formula, const ExecToken* value,
                           int format) override {
        const std::u16string_view text = FormulaText(formula);
        if (text.empty())
            return E_INVALIDARG;
        // A reference is no result: the cell has none until the book is calculated.
        const ExecToken* result = IsCellValue(value) ? value : nullptr;
        return PutCell(sheet, row, column, result, format, [&](CellStore& cells, Cell& cell) {
            cells.SetFormula(row, cell, text);
            // Runs belong to the text that the cell had before and are not carried over to a
            // formula's result.
            cells.SetRuns(row, cell, nullptr);
        });
    }

    HRESULT SetArrayFormula(const RangeRef* range, IKTokenVector* formula) override {
        const std::optional<Area> area = AreaOf(range);
        Sheet* target = area ? SheetAt(range->firstSheet) : nullptr;
        if (!target || FormulaText(formula).empty())
            return E_INVALIDARG;
        CellStore& cells = target->Data().cells;
        // Formula and area are stored at the first cell, and the other cells of the area are not
        // touched here. The inherited format serves only if that cell has to be made; an existing
        // one keeps its own.
        const int format = target->InheritedFormat(area->firstRow, area->firstColumn);
        cells.SetArrayFormula(*area, cells.Ensure(area->firstRow, area->firstColumn, format), FormulaText(formula));
        return S_OK;
    }

    HRESULT CompileFormula(int sheet, int row, int column, const char16_t* text, IKTokenVector** formula) override {
        *formula = nullptr;
        // There is no sheet without a book, so passing this test also means that `book_` can be
        // dereferenced below.
        if (!SheetHolding(sheet, Area::OfCell(row, column)))
            return E_INVALIDARG;
        const ov::CompileOptions options{.sheet = sheet, .row = row, .column = column};
        return HandOut(Compile(*book_, TextOrEmpty(text), options), formula) == S_OK ? S_OK : E_FAIL;
    }

    HRESULT RecogniseText(int sheet, int row, int column, const char16_t* text, ExecToken** value,
                          const char16_t** impliedFormat) override {
        *value = nullptr;
        *impliedFormat = nullptr;
        if (!text || !SheetHolding(sheet, Area::OfCell(row, column)))
            return E_INVALIDARG;
        // Nothing is written to the sheet: the position is only checked, and the caller receives
        // the value, which it then owns, along with the format text that the input implies.
        const Constant constant = Recognise(text);
        *value = TypedInValue(constant, text).release();
        *impliedFormat = ImpliedFormatText(constant.format);
        return S_OK;
    }

    // The earlier calls have already changed the book, so this only reports whether it has at
    // least one sheet.
    HRESULT Commit() override { return book_ && book_->GetSheetCount() > 0 ? S_OK : E_UNEXPECTED; }

    HRESULT EndDocument() override {
        if (!book_)
            return E_UNEXPECTED;
        // The importer stays bound to the book afterwards.
        book_->Restart();
        return S_OK;
    }

private:
    Sheet* SheetAt(int index) const { return book_ ? book_->SheetAt(index) : nullptr; }
    // Null stands for a bad area, a missing sheet or a missing book alike, so callers need a
    // single test.
    Sheet* SheetHolding(int index, const Area& area) const { return area.IsValid() ? SheetAt(index) : nullptr; }
    // Uses `book_` without a test. Callers must have found a sheet first, which is why the sheet
    // is tested to the left of this call in their conditions.
    bool IsFormat(int format) const { return format == ov::kNoFormat || book_->Data().formats.Has(format); }

    // The member pointer picks the rows or the columns of the sheet, so both share the checks, the
    // cut and the change stamp.
    HRESULT SetLines(Sheet* sheet, LineTable SheetData::*table, int first, int last, const RowColInfo* info) {
        if (!sheet || !info || (info->format != RowColInfo::kNoFormat && !IsFormat(info->format)))
            return E_INVALIDARG;
        RowColInfo kept = *info;
        // A size of 70000 is stored as 65535.
        kept.size = std::min<uint32_t>(kept.size, kLargestLineSize);
        (sheet->Data().*table).Set(first, last, kept);
        ++sheet->Data().changeStamp;
        return S_OK;
    }

    // The checks come before the first change, so a refused call leaves the sheet as it was.
    // `setRest` runs last, on a cell that already has its value and format, and must not make
    // another cell, which could invalidate the reference.
    template <class SetRest>
    HRESULT PutCell(int sheet, int row, int column, const ExecToken* value, int format, SetRest setRest) {
        Sheet* target = SheetHolding(sheet, Area::OfCell(row, column));
        if (!target || !IsFormat(format) || !IsCellValue(value))
            return E_INVALIDARG;
        if (format == ov::kNoFormat)
            format = target->InheritedFormat(row, column);
        CellStore& cells = target->Data().cells;
        Cell& cell = cells.Ensure(row, column, format);
        // Ensure ignores the format for a cell that exists, so it is assigned again.
        cell.format = format;
        cells.SetValue(cell, value);
        setRest(cells, cell);
        return S_OK;
    }

    KComPtr<Workbook> book_;
};

}  // namespace

KComPtr<IKBookImporter> MakeImporter() {
    return MakeComObject<Importer>();
}

}  // namespace host
