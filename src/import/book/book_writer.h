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

private:
    // book_settings.cpp
    void WriteBookWindow();
    void WriteBookProtection();
    void WriteCalcSettings();

    // styles.cpp
    void WritePalette();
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

    // The per-sheet steps that have a file each.
    void WriteCells(const SsSheet& sheet, int index);
    void WriteSheetView(const SsSheet& sheet, int index);
    void WriteHyperlinks(const SsSheet& sheet, int index);
    void WriteAutoFilter(const SsSheet& sheet, int index);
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
    XfFont normalFont_;
    // As the host knows them, which is not always as the page wrote them.
    std::vector<WString> sheetNames_;
};
