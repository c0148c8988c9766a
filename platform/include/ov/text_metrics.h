// The application's measures of text.
#pragma once

#include "ov/cell_format.h"
#include "win32/unknown.h"

struct IKTextMetrics : IUnknown {
    static constexpr IID kIid = MakeGuid("D485B334-39E6-4AB4-84EF-6F980326A6CD");

    // The width of a digit in twips: the unit in which column widths are counted.
    virtual int GetCharWidth(const XfFont* font) = 0;
};

OV_API HRESULT _ovtext_GetxtObject(const IID& iid, void** object);
