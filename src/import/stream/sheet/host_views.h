#pragma once

#include "import/stream/module_create_helper.h"
#include "ov/book.h"
#include "win32/com_ptr.h"

namespace stream {

// The views of the book, which the head of a page sets up. A view that the host cannot make is done without.
class HostViews {
public:
    HostViews(IKBook& book, IOVModuleCreateHelper& factory) : book_(book), factory_(factory) {}

    // Once the import is given up.
    void CloseBookWindow();

private:
    KComPtr<IKBookView> FindBookView();

    IKBook& book_;
    IOVModuleCreateHelper& factory_;
};

}  // namespace stream
