#pragma once

#include "import/stream/module_create_helper.h"
#include "ov/book.h"
#include "win32/com_ptr.h"

struct SsShWinInfo;

namespace stream {

// Sets up the views of the book and its sheets. A view that the host cannot make is done without.
class HostViews {
public:
    HostViews(IKBook& book, IOVModuleCreateHelper& factory) : book_(book), factory_(factory) {}

    void OpenBookWindow();
    void CloseBookWindow();

    // With A1 selected. Without settings, the window has the look of a page.
    void OpenSheetWindow(int sheet, const SsShWinInfo* settings);

    // Selects the cells from A1 to `corner`.
    void Select(int sheet, ov::CellPosition corner);

private:
    KComPtr<IKBookView> FindBookView();
    KComPtr<IKSheetView> EnsureSheetView(IKSheet& sheet);

    IKBook& book_;
    IOVModuleCreateHelper& factory_;
};

}  // namespace stream
