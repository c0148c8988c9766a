#include "import/stream/sheet/host_views.h"

#include "import/context/fetch.h"
#include "import/context/host_defaults.h"
#include "import/context/sheet_window.h"

namespace stream {
namespace {

constexpr uint16_t kPageBreakZoom = 100;

}  // namespace

KComPtr<IKBookView> HostViews::FindBookView() {
    KComPtr<IKBookView> view;
    if (const auto service = Fetch(&book_, &IKBook::GetService, ov::BookService::View))
        factory_.QueryBookView(service.Get(), view.Put());
    return view;
}

void HostViews::OpenBookWindow() {
    KComPtr<IKBookView> view = FindBookView();
    if (!view && SUCCEEDED(factory_.CreateBookView(view.Put())))
        book_.SetService(ov::BookService::View, view.Get());
    const BookWindowInfo window = BookWindowInfo::Default();
    if (view)
        view->SetWindowInfo(&window);
}

void HostViews::CloseBookWindow() {
    if (const KComPtr<IKBookView> view = FindBookView(); view && view->GetWindowCount() > 0)
        view->RemoveWindow(view->GetWindowInfo(0));
}

KComPtr<IKSheetView> HostViews::EnsureSheetView(IKSheet& sheet) {
    KComPtr<IKSheetView> view;
    if (const auto service = Fetch(&sheet, &IKSheet::GetService, ov::SheetService::View))
        factory_.QuerySheetView(service.Get(), view.Put());
    else if (SUCCEEDED(factory_.CreateSheetView(view.Put())))
        sheet.SetService(ov::SheetService::View, view.Get());
    return view;
}

void HostViews::OpenSheetWindow(int sheet, const SsShWinInfo* settings) {
    const auto hostSheet = Fetch(&book_, &IKBook::GetSheet, sheet);
    const auto view = hostSheet ? EnsureSheetView(*hostSheet) : nullptr;
    if (!view)
        return;
    view->Bind(hostSheet.Get());
    view->Reset();
    view->SetActiveCell({});
    view->SetCursorCell({});
    Select(sheet, {});

    const auto window = Fetch(view, &IKSheetView::GetWindow);
    if (!window)
        return;
    if (settings) {
        WriteDisplayOptions(*settings, /*allowGridlines=*/true, *window);
        WritePanes(*settings, *window);
    } else if (ov::SheetWindowData* data = nullptr; SUCCEEDED(window->GetWindowData(&data))) {
        *data = DefaultWindowData(kPageBreakZoom);
    }
}

void HostViews::Select(int sheet, ov::CellPosition corner) {
    const auto hostSheet = Fetch(&book_, &IKBook::GetSheet, sheet);
    const auto view = hostSheet ? EnsureSheetView(*hostSheet) : nullptr;
    KComPtr<RangeList> selection;
    if (!view || FAILED(factory_.CreateRange(selection.Put())))
        return;
    RangeRef range{book_.GetLimits()};
    range.SetSheet(sheet);
    range.SetRows(0, corner.row);
    range.SetColumns(0, corner.column);
    selection->Add(&range);
    view->SetSelection(selection.Get());
}

}  // namespace stream
