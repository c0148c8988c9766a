#pragma once

#include <optional>
#include <unordered_map>

#include "base/objects/object_base.h"
#include "import/drawing/shapes/extern_adaptor.h"
#include "ov/sheet.h"

struct KSsWriteContext;

// Makes the shapes of one host sheet for the acceptors of a drawing stream, and remembers them by their ids.
class KOvDrawingAdaptor : public Implements<IKExternAdaptor, IChartAdaptor> {
public:
    // Gives the sheet a drawing layer if it has none. The context must outlive the adaptor.
    KOvDrawingAdaptor(KSsWriteContext& context, int sheetIndex, IKBlipStore* blipStore);

    HRESULT ImportShape(IIOPropBag* attributes, IKShape** shape, bool nested) override;
    HRESULT GetHostDrawing(IKDrawingLayer** layer) override;
    HRESULT OnShapeValue(uint32_t id, uint32_t value, IKShape* shape) override;
    HRESULT CreateContentAcceptor(uint32_t elementId, IKShape* shape, IIOAcceptor** acceptor) override;
    HRESULT EndShape(IKShape* shape) override;
    HRESULT EndDrawing() override { return S_OK; }
    HRESULT GetBlip(uint32_t pictureNumber, IKBlip** picture) override;
    HRESULT CreateEmbeddedObject(uint32_t pictureNumber, IKEmbeddedObject** object) override;
    HRESULT FindShape(uint32_t shapeId, IKShapeObject** shape) override;
    // A page's pictures are all loaded before their shapes are made, so there is nothing to link to.
    HRESULT LoadLinkedBlip(const char16_t*, IKBlip**) override { return E_FAIL; }

    HRESULT GetChart(uint32_t shapeId, IUnknown** chart) override;

private:
    struct PendingShape;

    struct SheetExtent {
        uint32_t changeStamp;
        int32_t width;
        int32_t height;
    };

    KComPtr<IKShape> CreatePlainShape(ov::ShapeKind kind, bool nested);
    KComPtr<IKShape> CreateChartShape(uint32_t shapeId);
    bool Anchor(IKShape& shape, const PendingShape& pending);
    RECT ClampToSheet(RECT rect);

    KSsWriteContext& writeContext_;
    int sheetIndex_;
    KComPtr<IKBlipStore> blipStore_;
    KComPtr<IKSheet> sheet_;
    KComPtr<IKDrawingManager> drawingManager_;
    KComPtr<IKDrawingLayer> drawingLayer_;
    uint32_t lastHandle_ = 0;
    std::unordered_map<uint32_t, KComPtr<IKShape>> shapes_;
    std::unordered_map<uint32_t, KComPtr<IUnknown>> charts_;
    std::optional<SheetExtent> extent_;
};
