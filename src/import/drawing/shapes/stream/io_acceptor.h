// A drawing as a stream of nested elements. The ids are those of DrawingSchemaId.
#pragma once

#include "win32/variant.h"

// The attributes of an element. The values stay the bag's; a nested set is a VT_UNKNOWN that holds another bag.
struct IIOPropBag : IUnknown {
    static constexpr IID kIid = MakeGuid("2165A50D-A3F6-4B0E-A981-1A7852BB588A");

    virtual uint32_t Count() = 0;
    // Either output may be null.
    virtual HRESULT GetAt(int32_t index, uint32_t* id, VARIANT** value) = 0;
    // The index of the first entry with the id, or -1.
    virtual int32_t Find(uint32_t id, VARIANT** value) = 0;
};

struct IIOAcceptor : IUnknown {
    static constexpr IID kIid = MakeGuid("A8A98C27-95D0-4941-9377-DD00128B36D3");

    virtual HRESULT BeginElement(uint32_t elementId) = 0;
    // The attributes of the element just begun.
    virtual HRESULT AddAttributes(IIOPropBag* attributes) = 0;
    virtual HRESULT AddContent(uint32_t kind, VARIANT* value) = 0;
    virtual HRESULT EndElement(uint32_t elementId) = 0;
};
