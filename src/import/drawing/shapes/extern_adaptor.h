#pragma once

#include "import/drawing/shapes/stream/io_acceptor.h"
#include "ov/drawing.h"

// All that the acceptors of a drawing stream know of the sheet they draw on.
struct IKExternAdaptor : IUnknown {
    static constexpr IID kIid = MakeGuid("08BD2962-37FD-48DD-B6C9-7CCC4B3B052A");

    // Creates and anchors a shape. One that is not nested is also added to the sheet.
    virtual HRESULT ImportShape(IIOPropBag* attributes, IKShape** shape, bool nested) = 0;
    virtual HRESULT GetHostDrawing(IKDrawingLayer** layer) = 0;
    // DrawingSchemaId::TextId gives the shape a text box. The value must not be 0.
    virtual HRESULT OnShapeValue(uint32_t id, uint32_t value, IKShape* shape) = 0;
    // The acceptor for an element that holds the shape's text.
    virtual HRESULT CreateContentAcceptor(uint32_t elementId, IKShape* shape, IIOAcceptor** acceptor) = 0;
    virtual HRESULT EndShape(IKShape* shape) = 0;
    virtual HRESULT EndDrawing() = 0;
    virtual HRESULT GetBlip(uint32_t pictureNumber, IKBlip** picture) = 0;
    // An object for the shape created last.
    virtual HRESULT CreateEmbeddedObject(uint32_t pictureNumber, IKEmbeddedObject** object) = 0;
    virtual HRESULT FindShape(uint32_t shapeId, IKShapeObject** shape) = 0;
    virtual HRESULT LoadLinkedBlip(const char16_t* name, IKBlip** picture) = 0;
};

// Gives the chart import the empty charts that were made for chart shapes.
struct IChartAdaptor : IUnknown {
    static constexpr IID kIid = MakeGuid("CB1E073C-1377-4DBE-A88E-FF40743D4045");

    virtual HRESULT GetChart(uint32_t shapeId, IUnknown** chart) = 0;
};
