/*
 * Reaches the book's view through its view service and removes the first window; without the
 * service the view stays null and no window is removed.
 */
#include "import/stream/sheet/host_views.h"

#include "import/context/fetch.h"

namespace stream {

KComPtr<IKBookView> HostViews::FindBookView() {
    KComPtr<IKBookView> view;
    if (const auto service = Fetch(&book_, &IKBook::GetService, ov::BookService::View))
        factory_.QueryBookView(service.Get(), view.Put());
    return view;
}

void HostViews::CloseBookWindow() {
    if (const KComPtr<IKBookView> view = FindBookView(); view && view->GetWindowCount() > 0)
        view->RemoveWindow(view->GetWindowInfo(0));
}

}  // namespace stream
