// The interfaces through which a filter reaches a book's options, formats, palette and protection.
#pragma once

#include "host/object.h"

namespace host {

class Workbook;

// An object that answers IKStyles, IKBookOptions, IKNumFormats, IKFormats, IKPalette and IKBookProtection.
KComPtr<IUnknown> MakeBookSettings(Workbook& book);

template <class Interface>
HRESULT HandOutSettings(Workbook& book, Interface** out) {
    return MakeBookSettings(book)->QueryInterface(Interface::kIid, reinterpret_cast<void**>(out));
}

}  // namespace host
