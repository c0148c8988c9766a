// The drawing layer of a sheet, and what the layers of one book share.
#pragma once

#include "ov/shape.h"
#include "win32/global_memory.h"

struct IKSheet;

// A connector and the shapes that it joins, by handle; 0 stands for a loose end.
struct ConnectorHandles {
    uint32_t startShapeHandle = 0;
    uint32_t endShapeHandle = 0;
    uint32_t connectorHandle = 0;
    int32_t startSite = 0;
    int32_t endSite = 0;

    bool operator==(const ConnectorHandles&) const = default;
};

// The top-level shapes of a layer, from back to front.
struct IKShapeTree : IKShapeChildren {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D06");

    virtual HRESULT AddChild(IKShape* child) = 0;
    // Any shape that the layer has made, nested or not.
    virtual HRESULT FindShape(uint32_t handle, IKShape** shape) = 0;
};

// The sheet's service ov::SheetService::DrawingLayer. A new shape shows once it is added to the tree or to a group.
struct IKDrawingLayer : IUnknown {
    static constexpr IID kIid = MakeGuid("70103297-0489-4DC8-9128-19CFF9CE375D");

    virtual HRESULT CreateChartShape(ov::ShapeKind kind, IKShapeContentObject* frame, IKShape** shape) = 0;
    virtual HRESULT CreateShape(ov::ShapeKind kind, IKShape** shape, bool nested) = 0;
    virtual HRESULT GetShapeTree(IKShapeTree** tree) = 0;
    virtual HRESULT GetBackgroundShape(IKShape** shape) = 0;
    virtual HRESULT AddConnectorRule(const ConnectorHandles* rule) = 0;
};

struct IKBlipStore : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D07");

    // Takes a whole picture file, and fails for anything else. Equal files give the same picture.
    virtual HRESULT AddPicture(HGLOBAL file, IKBlip** picture) = 0;
};

struct IKDrawingDocument : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D08");

    virtual HRESULT GetBlipStore(IKBlipStore** store) = 0;
};

struct IKObjectStore : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D09");

    virtual HRESULT CreateEmbeddedObject(IKEmbeddedObject** object) = 0;
};

// The book's service ov::BookService::DrawingManager.
struct IKDrawingManager : IUnknown {
    static constexpr IID kIid = MakeGuid("36949348-80B4-47B1-BD51-39F4FC144799");

    virtual HRESULT GetDrawingDocument(IKDrawingDocument** document) = 0;
    virtual HRESULT GetObjectStore(IKObjectStore** store) = 0;
    // The new layer becomes the sheet's service.
    virtual HRESULT CreateDrawingLayer(IKSheet* sheet, IKDrawingLayer** layer) = 0;
    virtual HRESULT CreateAnchor(int sheetIndex, IKShape* shape, IKCellAnchor** anchor) = 0;
};
