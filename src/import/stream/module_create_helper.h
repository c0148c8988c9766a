#pragma once

#include "ov/views.h"

// The factory through which the streaming importer reaches the host's views and ranges. Each operation answers what
// the host answered.
struct IOVModuleCreateHelper {
    virtual HRESULT CreateSheetView(IKSheetView** view) = 0;
    virtual HRESULT QuerySheetView(IUnknown* object, IKSheetView** view) = 0;
    virtual HRESULT CreateBookView(IKBookView** view) = 0;
    virtual HRESULT QueryBookView(IUnknown* object, IKBookView** view) = 0;
    virtual HRESULT CreateRange(RangeList** ranges) = 0;

protected:
    ~IOVModuleCreateHelper() = default;
};
