/*
 * Makes the shapes of a sheet and finds them by handle. A new shape goes into byHandle_ at once
 * but joins the tree only through AddChild, so it can be found before it is placed.
 */
#include "host/drawing/drawing_layer.h"

#include "host/book/sheet.h"

namespace host {

const DrawingLayer* DrawingLayer::Of(const Sheet& sheet) {
    return sheet.Service<DrawingLayer>(ov::SheetService::DrawingLayer);
}

// The first shape gets handle 1 at index 0. The returned reference points into the vector and
// holds only until the next shape is made.
const KComPtr<Shape>& DrawingLayer::MakeShape(ov::ShapeKind kind, IKShapeContentObject* content) {
    const auto handle = static_cast<uint32_t>(byHandle_.size() + 1);
    return byHandle_.emplace_back(MakeComObject<Shape>(ShapeData{.handle = handle, .kind = kind, .content = content}));
}

HRESULT DrawingLayer::CreateChartShape(ov::ShapeKind kind, IKShapeContentObject* frame, IKShape** shape) {
    if (kind != ov::ShapeKind::Chart || !frame)
        return E_INVALIDARG;
    return HandOut(MakeShape(kind, frame), shape);
}

HRESULT DrawingLayer::CreateShape(ov::ShapeKind kind, IKShape** shape, bool /*nested*/) {
    // Charts are turned away because they need a content object, which CreateChartShape takes.
    if (kind < ov::ShapeKind::Custom || kind > ov::ShapeKind::None || kind == ov::ShapeKind::Chart)
        return E_INVALIDARG;
    return HandOut(MakeShape(kind), shape);
}

HRESULT DrawingLayer::GetBackgroundShape(IKShape** shape) {
    // Made on first request. It uses up a handle but stays outside the tree.
    if (!background_)
        background_ = MakeShape(ov::ShapeKind::Rectangle);
    return HandOut(background_, shape);
}

HRESULT DrawingLayer::AddConnectorRule(const ConnectorHandles* rule) {
    if (!rule || !IsHandle(rule->connectorHandle))
        return E_INVALIDARG;
    connectors_.push_back(*rule);
    return S_OK;
}

HRESULT DrawingLayer::FindShape(uint32_t handle, IKShape** shape) {
    return IsHandle(handle) ? HandOut(byHandle_[handle - 1], shape) : E_INVALIDARG;
}

}  // namespace host
