// The book's sheets: their names, the order in which each is filled, and the options that need no file of their own.

#include "base/check.h"
#include "base/objects/host_objects.h"
#include "import/book/book_writer.h"
#include "import/book/page_setup.h"
#include "import/book/sheet_view.h"
#include "import/context/fetch.h"
#include "import/context/sheet_names.h"
#include "import/drawing/sheet_drawings.h"
#include "ov/protection.h"

namespace {

// For a sheet that the page does not name: the only sheet of a book is called after the file.
WString DefaultSheetName(size_t index, size_t sheetCount, WStringView sourcePath) {
    // A single sheet takes the title of the source file. With several sheets, or without a path,
    // the number counts from 1: index 2 gives "Sheet3".
    if (sheetCount == 1 && !sourcePath.empty())
        return WString(FileTitleOf(sourcePath));
    return u"Sheet" + IntegerToText(static_cast<int64_t>(index) + 1);
}

// The page's own names are handed out first, because its formulas and links use them.
std::vector<WString> NameSheets(const std::vector<SsSheet*>& sheets, WStringView sourcePath) {
    // One namer serves both loops, so it already knows the page's names when the defaults are
    // made. If the first sheet is called "Sheet2" and the second has no name, the first has
    // claimed "Sheet2" before the second asks for it. A name still empty after the first loop
    // marks a sheet that needs a default.
    SheetNamer namer;
    std::vector<WString> names(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (!sheets[i]->name.IsEmpty())
            names[i] = namer.Take(sheets[i]->name);
    }
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (names[i].empty())
            names[i] = namer.Take(DefaultSheetName(i, sheets.size(), sourcePath));
    }
    return names;
}

// Only what differs from the record's defaults is sent, so for the rest the host's own values
// stand.
void WriteSheetDefaults(const SsSheet& sheet, IKSheet& hostSheet) {
    if (sheet.defaultRowHeight != SsSheet::kDefaultRowHeight)
        hostSheet.SetDefaultRowHeight(sheet.defaultRowHeight);
    if (sheet.customHeight)
        hostSheet.SetUnsynced(true);
    if (sheet.zeroHeight)
        hostSheet.SetZeroHeight(true);
    if (sheet.defaultColumnWidth != SsSheet::kDefaultColumnWidth)
        hostSheet.SetStandardWidth(sheet.defaultColumnWidth);
}

void WriteVisibility(const SsSheet& sheet, IKSheet& hostSheet) {
    hostSheet.SetVisibility(sheet.visibility);
}

void WriteTabColor(const SsSheet& sheet, IKSheet& hostSheet) {
    // Without a tab color the host's setting is left alone.
    if (sheet.tabColor != SsSheet::kNoTabColor)
        hostSheet.SetTabColor(sheet.tabColor);
}

// This runs for each sheet, whether protected or not; the contents flag tells the host which it
// is, and the other fields are passed along either way.
void WriteSheetProtection(const SsShProt& allowed, IKSheet& hostSheet) {
    const auto protection = EnsureService<IKSheetProtection>(hostSheet, ov::SheetService::Protection,
                                                             [&](IKSheetProtection& made) { made.Bind(&hostSheet); });
    // Without the service the sheet is left unprotected, and the import goes on.
    if (!protection)
        return;
    protection->SetProtection({.contents = allowed.protectContents,
                               .selectLockedCells = allowed.selectLockedCells,
                               .selectUnlockedCells = allowed.selectUnlockedCells,
                               .formatCells = allowed.formatCells,
                               .sizeColumns = allowed.sizeColumns,
                               .sizeRows = allowed.sizeRows,
                               .insertColumns = allowed.insertColumns,
                               .insertRows = allowed.insertRows,
                               .insertHyperlinks = allowed.insertHyperlinks,
                               .deleteColumns = allowed.deleteColumns,
                               .deleteRows = allowed.deleteRows,
                               .sort = allowed.sort,
                               .filter = allowed.filter,
                               .usePivotTables = allowed.usePivotTables,
                               .editObjects = allowed.editObjects,
                               .editScenarios = allowed.editScenarios});
}

void WriteSheetFlags(const SsWSBOOL& flags, IKBookImporter& importer, int index) {
    importer.SetSheetFlags(index, {.automaticOutlineStyles = flags.automaticOutlineStyles,
                                   .summaryRowsBelow = flags.summaryRowsBelow,
                                   .summaryColumnsRight = flags.summaryColumnsRight});
}

}  // namespace

// Adds every sheet before any is filled, so names, formulas and links can refer to sheets further
// on. From here on, one index stands for the same sheet in book_.sheets, in sheetNames_ and in the
// host.
void KSsBookWriter::WriteSheets() {
    sheetNames_ = NameSheets(book_.sheets, context_.sourcePath);
    for (size_t i = 0; i < book_.sheets.size(); ++i) {
        const bool isChart = IsChartSheet(*book_.sheets[i]);
        // After a refused sheet, each later one would receive its neighbour's cells.
        ThrowIfFailed(
            importer_->AddSheet(sheetNames_[i].c_str(), isChart ? ov::SheetKind::Chart : ov::SheetKind::Worksheet));
    }
}

// Fills the sheets that WriteSheets has added. Conditional formats wait for a second loop, so
// their formulas are compiled when all sheets have their contents.
void KSsBookWriter::WriteSheetContents() {
    const int count = static_cast<int>(book_.sheets.size());
    for (int i = 0; i < count; ++i)
        WriteSheet(*book_.sheets[i], i);
    for (int i = 0; i < count; ++i)
        WriteConditionalFormats(*book_.sheets[i], i);

    // A book without sheets still gets one. WriteSheets added none in that case, so the new sheet
    // has index 0. Passing a count of 1 names it after the file, or "Sheet1" when there is no
    // path.
    if (count == 0) {
        const WString name = SheetNamer().Take(DefaultSheetName(0, 1, context_.sourcePath));
        ThrowIfFailed(importer_->AddSheet(name.c_str(), ov::SheetKind::Worksheet));
        // Failing to add the sheet stops the import, but failing to fetch it again only leaves out
        // the view.
        if (const auto onlySheet = Fetch(context_.book, &IKBook::GetSheet, 0))
            WriteDefaultView(*onlySheet);
    }
}

void KSsBookWriter::WriteSheet(const SsSheet& sheet, int index) {
    const auto hostSheet = Fetch(context_.book, &IKBook::GetSheet, index);
    // The steps below use the host sheet without testing it, so a missing one has to stop the
    // import here.
    CheckOrThrow(hostSheet != nullptr, E_UNEXPECTED);
    // The context is shared by all sheets. This is set before the steps that receive the context,
    // such as the drawings, which would otherwise see the previous sheet's path.
    context_.sheetBasePath = sheet.sourcePath.View();

    WriteMerges(sheet, index);
    WriteColumns(sheet, index);
    WriteRows(sheet, index);
    WriteSheetDefaults(sheet, *hostSheet);
    WritePageSetup(*sheet.page, *hostSheet);
    WriteVisibility(sheet, *hostSheet);
    WriteTabColor(sheet, *hostSheet);
    WritePageBreaks(limits_, sheet, *hostSheet);
    WriteSheetProtection(*sheet.protection, *hostSheet);
    WriteSheetFlags(*sheet.flags, *importer_, index);
    WriteCells(sheet, index);
    WriteSheetView(sheet, index);
    // The drawing layer has to exist before anything is drawn on it. If it cannot be made, only
    // the drawings are lost; links, filter and validations still follow.
    if (SUCCEEDED(EnsureSheetDrawingLayer(context_, index)))
        ImportSheetDrawings(context_, sheet, index);
    WriteHyperlinks(sheet, index);
    WriteAutoFilter(sheet, index);
    WriteValidations(sheet, index);
}
