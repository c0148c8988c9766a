/*
 * Brackets the import of a drawing. One element hands the background to the shape element inside
 * it through currentShape; the outer one walks the shape tree when it ends, calling FinishShape on
 * plain shapes and merely descending into groups. EndDrawing follows even when the tree could not
 * be had.
 */
#include "import/drawing/shapes/acceptors/canvas_acceptors.h"

namespace {

// Depth first, with a stack of its own because a stream may nest groups as deep as it likes.
void FinishShapes(KComPtr<IKShapeChildren> root) {
    struct Level {
        KComPtr<IKShapeChildren> group;
        int32_t next = 0;
    };
    std::vector<Level> levels{{std::move(root)}};
    while (!levels.empty()) {
        Level& level = levels.back();
        int32_t count = 0;
        if (!level.group || FAILED(level.group->GetCount(&count)) || level.next >= count) {
            levels.pop_back();
            continue;
        }
        KComPtr<IKShape> child;
        // The index moves on before any push, because push_back may move the levels and leave the
        // reference `level` dangling.
        level.group->GetAt(level.next++, child.Put());
        const auto node = Query<IKShapeNode>(child.Get());
        if (node && !node->IsGroup())
            node->FinishShape();
        else if (auto members = Query<IKShapeChildren>(node.Get()); members != level.group)
            levels.push_back({std::move(members)});
    }
}

}  // namespace

HRESULT KCanvasAccImpl::EndElement(uint32_t) {
    KComPtr<IKDrawingLayer> layer;
    KComPtr<IKShapeTree> tree;
    if (SUCCEEDED(Context().adaptor->GetHostDrawing(layer.Put())) && SUCCEEDED(layer->GetShapeTree(tree.Put())))
        FinishShapes(tree);
    Context().adaptor->EndDrawing();
    return S_OK;
}

HRESULT KBKShapeImporter::BeginElement(uint32_t) {
    KComPtr<IKDrawingLayer> layer;
    const HRESULT result = Context().adaptor->GetHostDrawing(layer.Put());
    return SUCCEEDED(result) ? layer->GetBackgroundShape(Context().currentShape.Put()) : result;
}

HRESULT KBKShapeImporter::EndElement(uint32_t) {
    // A background element with no shape inside would otherwise leave its shape for the next shape
    // element to change.
    Context().currentShape.Reset();
    return S_OK;
}
