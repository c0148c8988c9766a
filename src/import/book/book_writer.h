#pragma once

#include <vector>

#include "import/context/write_context.h"
#include "import/dom/document.h"
#include "import/model/records/ss_book.h"
#include "ov/importer.h"

// A model that has no book record.
inline constexpr auto kModelWithoutBook = static_cast<HRESULT>(0x8FE31C0E);

// Moves a finished spreadsheet model into the host's workbook. A setting that the host refuses is left out; only an
// exception ends the write.
class KSsBookWriter {
public:
    // Throws kModelWithoutBook.
    KSsBookWriter(RFDocument& document, IKBookImporter& importer, WStringView sourcePath);

    void Write();

    // The host's format for a format of the model, once the styles are written. "No format" stays so.
    int GetHostXf(SsXfIndex index) const;

    // For a page that is streamed after its head was written: the host's format for a format that the model gained
    // since, which the host is given now. Throws when it refuses.
    int AddHostXf(SsXfIndex index);
    // What a format of the model is for the host, on the font of "Normal".
    XfRecord HostRecordOf(SsXfIndex index) const;
    // The named style that a format of the model comes from, or "Normal".
    int HostStyleOf(SsXfIndex index) const;
    const XfFont& NormalFont() const { return normalFont_; }

    // For the rows and columns of a streamed sheet, which are written as the sheet's own would be.
    // `holdsContent`: a cell of the row has a value, a formula or a format.
    void WriteRow(const SsSheet& sheet, int index, const SsRowInfo& row, bool holdsContent);
    void WriteColumn(const SsSheet& sheet, int index, const SsColInfo& column);
    void WriteHyperlinks(const SsSheet& sheet, int index);
    void WriteAutoFilter(const SsSheet& sheet, int index);
    // Once more when the cells of a streamed page gave colours entries of their own.
    void WritePalette();
    // The selection that the page names, or its active cell, widened to the merged area that it meets.
    void WriteSelection(const SsSheet& sheet, int index);
    // Once a sheet's rows and columns are known; and then once all sheets are written.
    void FitColumnsUnlessSized(bool hasColumns, bool hasRows);
    void FitRowsAsColumns();

private:
    // book_settings.cpp
    void WriteBookWindow();
    void WriteBookProtection();
    void WriteCalcSettings();

    // styles.cpp
    void WriteStyles();

    // sheet_writer.cpp
    void WriteSheets();
    void WriteSheetContents();
    void WriteSheet(const SsSheet& sheet, int index);

    // defined_names.cpp
    void WriteNames();

    // rows_and_columns.cpp
    void WriteMerges(const SsSheet& sheet, int index);
    void WriteColumns(const SsSheet& sheet, int index);
    void WriteRows(const SsSheet& sheet, int index);
    void WriteRow(int index, const SsRowInfo& row);

    // The per-sheet steps that have a file each.
    void WriteCells(const SsSheet& sheet, int index);
    void WriteSheetView(const SsSheet& sheet, int index);
    void WriteValidations(const SsSheet& sheet, int index);
    void WriteConditionalFormats(const SsSheet& sheet, int index);

    const RefPtr<RFDocument> document_;
    const SsBook& book_;
    const KComPtr<IKBookImporter> importer_;
    KSsWriteContext context_;
    const BookLimits& limits_;
    const KComPtr<IKBookCalc> calc_;
    ov::BookOptionWord* optionWord_ = nullptr;
    std::vector<int> xfMap_;
    // Of each format of the model that is a named style, else -1.
    std::vector<int> styleMap_;
    XfRecord normalRecord_;
    XfFont normalFont_;
    // As the host knows them, which is not always as the page wrote them.
    std::vector<WString> sheetNames_;
};
