#pragma once

// Content travels between the host and the filter as a stream of elements with 32-bit ids.

#include "win32/variant.h"

inline constexpr auto kAttributeIndexOutOfRange = static_cast<HRESULT>(0xFFF10001);

// The (id, value) pairs of an element. The values stay the list's. A nested list is a VT_UINT holding its address.
struct IKAttributes : IUnknown {
    virtual uint32_t Count() = 0;
    // kAttributeIndexOutOfRange past the last item.
    virtual HRESULT GetAt(uint32_t index, uint32_t* id, VARIANT** value) = 0;
    // The index of the first item with the id, or -1.
    virtual int32_t Find(uint32_t id, VARIANT** value) = 0;
};

// One open element.
struct IKElementHandler : IUnknown {
    static constexpr IID kIid = MakeGuid("67E5BA7A-DB0B-4E26-8542-0642E74A6632");

    virtual HRESULT StartElement(uint32_t id, IKAttributes* attributes) = 0;
    virtual HRESULT SetValue(VARIANT* value) = 0;
    virtual HRESULT EndElement(uint32_t id) = 0;
    // Gives the handler of a child element, with one reference for the caller.
    virtual HRESULT EnterSubElement(uint32_t childId, IKElementHandler** child) = 0;
};

// The receiver of a whole stream.
struct IKContentHandler : IUnknown {
    static constexpr IID kIid = MakeGuid("387A2745-EA5E-42C1-AA66-565F4F071060");

    virtual HRESULT StartElement(uint32_t id) = 0;
    virtual HRESULT Attributes(IKAttributes* attributes) = 0;
    virtual HRESULT Content(VARIANT* value) = 0;
    virtual HRESULT EndElement(uint32_t id) = 0;
    virtual HRESULT StartDocument(uint32_t flags) = 0;
    virtual HRESULT EndDocument(uint32_t aborted) = 0;
};
