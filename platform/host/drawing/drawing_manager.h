#pragma once

#include "host/drawing/picture_store.h"

namespace host {

class Workbook;

// Makes the parts of a book's drawings, and keeps the pictures that its sheets share.
class DrawingManager : public Implements<IKDrawingManager, IKDrawingDocument, IKObjectStore> {
public:
    // The book owns its manager and outlives it.
    explicit DrawingManager(const Workbook& book) : book_(book) {}

    HRESULT GetDrawingDocument(IKDrawingDocument** document) override { return HandOut(this, document); }
    HRESULT GetObjectStore(IKObjectStore** store) override { return HandOut(this, store); }
    HRESULT CreateDrawingLayer(IKSheet* sheet, IKDrawingLayer** layer) override;
    HRESULT CreateAnchor(int sheetIndex, IKShape* shape, IKCellAnchor** anchor) override;

    HRESULT GetBlipStore(IKBlipStore** store) override { return HandOut(pictures_, store); }
    HRESULT CreateEmbeddedObject(IKEmbeddedObject** object) override;

private:
    const Workbook& book_;
    KComPtr<PictureStore> pictures_ = MakeComObject<PictureStore>();
};

}  // namespace host
