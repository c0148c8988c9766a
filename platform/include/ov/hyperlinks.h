// The links of a sheet's cells.
#pragma once

#include <cstdint>

#include "ov/book.h"

struct IKHyperlink : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A60E");

    // `location` is a place inside the document that `address` names, or inside this book when there is no address.
    virtual HRESULT SetInfo(uint32_t kind, const char16_t* address, const char16_t* location, const char16_t* text,
                            const char16_t* screenTip) = 0;
};

// A sheet's service ov::CalcSheetService::Hyperlinks; made by _appcore_CreateObject.
struct IKHyperlinks : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("0B7EDCED-BD76-4C76-BB0E-24A3EA4D06B9");
    static constexpr IID kIid = MakeGuid("3864C256-B372-4A12-B23B-D0B790EAFC8A");

    virtual HRESULT Bind(IKBookCalc* calc) = 0;
    virtual HRESULT Add(IKHyperlink** link, const RangeRef* range) = 0;
};
