// The elements around the shapes of a drawing.
#pragma once

#include "import/drawing/shapes/acceptors/base_acceptor.h"

// The whole drawing. Its end finishes every shape of the sheet.
class KCanvasAccImpl : public KBaseAccImpl {
public:
    HRESULT EndElement(uint32_t) override;
};

// The shape element inside this one describes the sheet's background and creates nothing.
class KBKShapeImporter : public KBaseAccImpl {
public:
    HRESULT BeginElement(uint32_t) override;
    HRESULT AddAttributes(IIOPropBag*) override { return S_OK; }
    HRESULT EndElement(uint32_t) override;
};

class KRootShapeImporter : public KBaseAccImpl {};
