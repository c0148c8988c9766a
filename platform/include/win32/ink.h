// The system's ink component, which reads pen strokes in their serialized form.
#pragma once

#include "win32/variant.h"

struct IClassFactory : IUnknown {
    static constexpr IID kIid = MakeGuid("00000001-0000-0000-C000-000000000046");

    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
};

// The type of a component's export "DllGetClassObject".
using GetClassObjectFunction = HRESULT(const CLSID& classId, const IID& iid, void** object);

inline constexpr CLSID CLSID_InkDisp = MakeGuid("937C1A34-151D-4610-9CA6-A8CC9BDB5D83");

struct IInkDrawingAttributes : IUnknown {
    virtual HRESULT get_AntiAliased(VARIANT_BOOL* antiAliased) = 0;
    virtual HRESULT get_FitToCurve(VARIANT_BOOL* fitToCurve) = 0;
    virtual HRESULT get_Color(COLORREF* color) = 0;
    virtual HRESULT get_Height(float* height) = 0;
    virtual HRESULT get_Width(float* width) = 0;
    virtual HRESULT get_Transparency(LONG* transparency) = 0;
    virtual HRESULT get_PenTip(LONG* tip) = 0;
    virtual HRESULT get_RasterOperation(LONG* operation) = 0;
};

struct IInkStrokeDisp : IUnknown {
    static constexpr LONG kAllPoints = -1;

    // Gives an array that holds pairs of 32-bit x and y.
    virtual HRESULT GetPoints(LONG first, LONG count, VARIANT* points) = 0;
    virtual HRESULT get_DrawingAttributes(IInkDrawingAttributes** attributes) = 0;
};

struct IInkStrokes : IUnknown {
    virtual HRESULT Item(LONG index, IInkStrokeDisp** stroke) = 0;
};

struct IInkDisp : IUnknown {
    static constexpr IID kIid = MakeGuid("9D398FA0-C4E2-4FCD-9973-975CAAF47EA6");

    // Takes an array of bytes.
    virtual HRESULT Load(const VARIANT& data) = 0;
    virtual HRESULT get_Strokes(IInkStrokes** strokes) = 0;
};
