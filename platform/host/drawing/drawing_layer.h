#pragma once

#include "host/drawing/shape.h"

namespace host {

// The shapes of one sheet. Handles count them from 1 in the order in which they were made.
class DrawingLayer : public Implements<IKDrawingLayer, IKShapeTree> {
public:
    // Null for a sheet without one.
    static const DrawingLayer* Of(const Sheet& sheet);

    // The top-level shapes, from back to front.
    const std::vector<KComPtr<Shape>>& Shapes() const { return root_->Children(); }
    // Null unless somebody has asked for it.
    const Shape* Background() const { return background_.Get(); }
    const std::vector<ConnectorHandles>& Connectors() const { return connectors_; }

    HRESULT CreateChartShape(ov::ShapeKind kind, IKShapeContentObject* frame, IKShape** shape) override;
    HRESULT CreateShape(ov::ShapeKind kind, IKShape** shape, bool nested) override;
    HRESULT GetShapeTree(IKShapeTree** tree) override { return HandOut(this, tree); }
    HRESULT GetBackgroundShape(IKShape** shape) override;
    HRESULT AddConnectorRule(const ConnectorHandles* rule) override;

    HRESULT GetCount(int32_t* count) override { return root_->GetCount(count); }
    HRESULT GetAt(int32_t index, IKShape** child) override { return root_->GetAt(index, child); }
    HRESULT AddChild(IKShape* child) override { return root_->AddChild(child); }
    HRESULT FindShape(uint32_t handle, IKShape** shape) override;

private:
    const KComPtr<Shape>& MakeShape(ov::ShapeKind kind, IKShapeContentObject* content = nullptr);
    bool IsHandle(uint32_t handle) const { return handle >= 1 && handle <= byHandle_.size(); }

    KComPtr<Shape> root_ = MakeComObject<Shape>(ShapeData{.kind = ov::ShapeKind::Group});
    std::vector<KComPtr<Shape>> byHandle_;
    KComPtr<Shape> background_;
    std::vector<ConnectorHandles> connectors_;
};

}  // namespace host
