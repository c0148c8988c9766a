/*
 * Makes a fresh object on each call and hands it out through the caller's out parameter. The
 * manager itself keeps none of them; a drawing layer is also registered with its sheet.
 */
#include "host/drawing/drawing_manager.h"

#include "host/book/workbook.h"
#include "host/drawing/drawing_layer.h"
#include "host/drawing/embedded_object.h"

namespace host {

HRESULT DrawingManager::CreateDrawingLayer(IKSheet* sheet, IKDrawingLayer** layer) {
    if (!sheet)
        return E_INVALIDARG;
    const KComPtr<IKDrawingLayer> created = MakeComObject<DrawingLayer>();
    // If the sheet refuses the service, its error is returned and no layer is handed out.
    const HRESULT result = sheet->SetService(ov::SheetService::DrawingLayer, created.Get());
    return SUCCEEDED(result) ? HandOut(created, layer) : result;
}

HRESULT DrawingManager::CreateAnchor(int sheetIndex, IKShape* shape, IKCellAnchor** anchor) {
    const Sheet* sheet = book_.SheetAt(sheetIndex);
    if (!sheet || !shape)
        return E_INVALIDARG;
    // The shape is only checked for null; the new frame is tied to the sheet alone.
    return HandOut(MakeComObject<ShapeFrame>(*sheet), anchor);
}

HRESULT DrawingManager::CreateEmbeddedObject(IKEmbeddedObject** object) {
    return HandOut(MakeComObject<EmbeddedObject>(), object);
}

}  // namespace host
