/*
 * Gives a host sheet its view: active cell, selection, display options and panes. WriteSheetView
 * opens and resets the view, has WriteSelection fill in the selection, and then writes the window.
 * WriteSelection looks up the view for itself and does not reset it, so it can also run alone.
 * Only the page's first window record and that window's first selection are used. WriteDefaultView
 * serves a sheet without a page record, selecting its first cell and giving it default window
 * data.
 */
#include "import/book/sheet_view.h"

#include "base/objects/host_objects.h"
#include "base/text/format.h"
#include "import/book/book_writer.h"
#include "import/context/fetch.h"
#include "import/context/host_defaults.h"
#include "import/context/range_lists.h"
#include "import/context/sheet_window.h"
#include "ov/views.h"

namespace {

constexpr uint16_t kEmptyBookPageBreakZoom = 60;

// The sheet's view, bound to it and reset, with its active cell; null when the host makes none.
KComPtr<IKSheetView> OpenView(IKSheet& sheet, ov::CellPosition activeCell) {
    KComPtr<IKSheetView> view = EnsureService<IKSheetView>(sheet, ov::SheetService::View);
    if (view) {
        view->Bind(&sheet);
        // The reset comes before the cells are set, so that it cannot undo them.
        view->Reset();
        view->SetActiveCell(activeCell);
        view->SetCursorCell(activeCell);
    }
    return view;
}

// A range that meets exactly one merged area grows to hold all of it.
void WidenByMerges(IKSheet& sheet, RangeList& list) {
    // Counts along with the loop to give SetAt its index, and so must advance for ranges that stay
    // as they are too. A range A1:B2 that meets the merged area B2:C3 becomes A1:C3.
    int position = 0;
    for (const RangeRef& range : RangesOf(&list)) {
        const auto merged = Fetch(&sheet, &IKSheet::GetMergedAreas, &range);
        if (merged && merged->Count() == 1) {
            const RangeRef widened = range.Union(RangesOf(merged.Get()).front());
            list.SetAt(position, &widened);
        }
        ++position;
    }
}

// The ranges that the page names, or else the active cell.
KComPtr<RangeList> SelectedRanges(IKBookCalc* calc, const BookLimits& limits, int sheet, const WsString& text,
                                  ov::CellPosition activeCell) {
    using Options = ov::CompileOptions;
    // Ranges named by the page are final: if they cannot be parsed, the active cell is not tried
    // instead.
    if (!text.IsEmpty())
        return Fetch(calc, &IKBookCalc::ParseRanges, text.CStr(), Options{Options::kReferenceList, sheet});
    // An active cell past the limits is replaced by the sheet's first cell.
    if (activeCell.row >= limits.rowCount || activeCell.column >= limits.columnCount)
        activeCell = {};
    // Positions count from 0 and R1C1 text from 1, so row 4, column 2 is written as R5C3.
    const WString cell = FormatWString(u"R%dC%d", activeCell.row + 1, activeCell.column + 1);
    return Fetch(calc, &IKBookCalc::ParseRanges, cell.c_str(), Options{Options::kR1C1, sheet});
}

// Null when the page has no window record or the window has no selection; ActiveCellOf turns that
// into the first cell.
const SsShSelection* SelectionOf(const SsSheet& sheet) {
    const SsShWinInfo* info = sheet.windows->Find(0);
    return info ? info->selections->Find(0) : nullptr;
}

ov::CellPosition ActiveCellOf(const SsShSelection* selection) {
    // Each negative coordinate becomes 0 on its own: row -1, column 3 gives row 0, column 3.
    return selection ? ov::CellPosition{std::max(selection->activeRow, 0), std::max(selection->activeColumn, 0)}
                     : ov::CellPosition{};
}

}  // namespace

void KSsBookWriter::WriteSheetView(const SsSheet& sheet, int index) {
    const SsShWinInfo* info = sheet.windows->Find(0);
    const auto hostSheet = Fetch(context_.book, &IKBook::GetSheet, index);
    // The host sheet must exist at this index, which WriteSheet checks before it calls.
    const auto view = OpenView(*hostSheet, ActiveCellOf(SelectionOf(sheet)));
    if (!view)
        return;
    // Done before the window is fetched, so the selection is written even when the host has no
    // window to give.
    WriteSelection(sheet, index);

    const auto window = Fetch(view, &IKSheetView::GetWindow);
    if (!window)
        return;
    if (info) {
        WriteDisplayOptions(*info, !IsChartSheet(sheet), *window);
        WritePanes(*info, *window);
    } else {
        // A page that says nothing about its window keeps the look of a page.
        WriteDisplayOptions(*MakeRef<SsShWinInfo>(), false, *window);
    }
}

void KSsBookWriter::WriteSelection(const SsSheet& sheet, int index) {
    const SsShSelection* selection = SelectionOf(sheet);
    const auto hostSheet = Fetch(context_.book, &IKBook::GetSheet, index);
    // A missing sheet or view is tolerated here: the selection is simply not written.
    const auto view = hostSheet ? EnsureService<IKSheetView>(*hostSheet, ov::SheetService::View) : nullptr;
    if (!view)
        return;
    const WsString selectionText = selection ? selection->range : WsString();
    if (const auto ranges = SelectedRanges(calc_.Get(), limits_, index, selectionText, ActiveCellOf(selection))) {
        // The ranges are widened before the host receives them, so the selection does not cut
        // through a merged area that it alone meets.
        WidenByMerges(*hostSheet, *ranges);
        view->SetSelection(ranges.Get());
    }
}

void WriteDefaultView(IKSheet& sheet) {
    const auto view = OpenView(sheet, {});
    if (!view)
        return;
    KComPtr<RangeList> selection;
    // If no list can be made, the view goes without a selection, but the window data below is
    // still written.
    if (SUCCEEDED(CreateRangeList(selection.Put()))) {
        RangeRef firstCell{sheet.GetLimits()};
        firstCell.SetCell(0, 0, 0);
        selection->Add(&firstCell);
        view->SetSelection(selection.Get());
    }
    ov::SheetWindowData* data = nullptr;
    const auto window = Fetch(view, &IKSheetView::GetWindow);
    // The pointer leads to the host's own record, which this replaces as a whole.
    if (window && SUCCEEDED(window->GetWindowData(&data)))
        *data = DefaultWindowData(kEmptyBookPageBreakZoom);
}
