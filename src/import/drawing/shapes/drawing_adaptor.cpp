/*
 * Creates and anchors the shapes of one sheet from the property bags of a drawing stream.
 * ImportShape reads a bag into a PendingShape, has a plain or a chart shape made, anchors it and
 * files it under its id, where FindShape looks later. Text takes three steps in order:
 * OnShapeValue makes the text box, CreateContentAcceptor points the write context at the shape,
 * and EndShape copies the layout gathered in that context into the box. Pictures come from the
 * context's buffers and enter the blip store when first asked for.
 */
#include "import/drawing/shapes/drawing_adaptor.h"

#include "base/objects/host_objects.h"
#include "base/values/numbers.h"
#include "import/context/fetch.h"
#include "import/context/write_context.h"
#include "import/drawing/chart/web_chart.h"
#include "import/drawing/common/sheet_metrics.h"
#include "import/drawing/shapes/acceptors/shape_info.h"
#include "import/drawing/shapes/shape_values.h"
#include "import/drawing/shapes/text/text_importers.h"
#include "ov/drawing_schema.h"

namespace {

using Id = DrawingSchemaId;

struct CellAnchor {
    ov::CellCorner from;
    ov::CellCorner to;
    ov::ShapePlacement placement;
};

// Nothing unless the set names both cells. Only 32-bit integers count.
std::optional<CellAnchor> ReadCellAnchor(IIOPropBag& set) {
    const auto has = [&set](uint32_t id) {
        const VARIANT* value = FindValue(set, id);
        return value && value->vt == VT_I4;
    };
    // A number that is absent or of another type counts 0, so offsets and placement may be
    // missing; only the four cell numbers are required below. Offsets are held to 16 bits: 40000
    // becomes 32767.
    const auto number = [&](uint32_t id) { return has(id) ? FindValue(set, id)->lVal : 0; };
    const auto offset = [&](uint32_t id) { return Saturate<int16_t>(number(id)); };
    if (!has(Id::AnchorFromRow) || !has(Id::AnchorFromColumn) || !has(Id::AnchorToRow) || !has(Id::AnchorToColumn))
        return std::nullopt;
    return CellAnchor{
        {number(Id::AnchorFromRow), number(Id::AnchorFromColumn), offset(Id::AnchorFromOffsetX),
         offset(Id::AnchorFromOffsetY)},
        {number(Id::AnchorToRow), number(Id::AnchorToColumn), offset(Id::AnchorToOffsetX), offset(Id::AnchorToOffsetY)},
        ov::ShapePlacement{number(Id::AnchorPlacement)}};
}

// Moves a span that ends beyond the extent back inside it.
void PullInside(LONG& start, LONG& end, int32_t extent) {
    constexpr int32_t kMargin = 10;
    if (end <= extent)
        return;
    // Both ends move by the same amount, which keeps the length as long as nothing saturates. With
    // an extent of 1000, the span 900 to 1100 has an excess of 1100 - 990 = 110 and becomes 790 to
    // 990. A span longer than the extent gets a negative start: 0 to 1500 becomes -510 to 990.
    const int32_t excess = SaturatingSubtract(end, extent - kMargin);
    start = SaturatingSubtract(start, excess);
    end = extent - kMargin;
}

// The text frame is reached through the shape's anchor, so a shape must be anchored before it can
// take text.
KComPtr<IKTextFrame> TextFrameOf(IKShape& shape) {
    return Query<IKTextFrame>(Fetch(&shape, &IKShape::GetAnchor).Get());
}

void FillTextBox(IKShapeTextBox& box, const TextBoxLayout& layout) {
    box.SetFont(layout.defaultFont);
    box.SetHorizontalAlignment(layout.horizontalAlignment);
    box.SetVerticalAlignment(layout.verticalAlignment);
    box.SetFlowFlag(layout.flowFlag);
    box.SetDirection(layout.textDirection);
    box.SetAutoFit(layout.autoFit);
    box.SetText(layout.textChars);
    // A rotation of 0 is not passed on, which leaves the box with the one it has.
    if (layout.textRotation != 0)
        box.SetRotation(layout.textRotation);
    box.SetRuns(layout.textRuns);
    box.SetWrapStyleSet(layout.wrapStyleSet);
}

}  // namespace

// What must be known of a shape before it can be made.
struct KOvDrawingAdaptor::PendingShape {
    explicit PendingShape(IIOPropBag& attributes)
        : shapeId(FindInt(attributes, Id::ShapeId).value_or(0)),
          kind{FindInt(attributes, Id::Kind).value_or(ToUnderlying(ov::ShapeKind::None))} {
        // Both kinds of rectangle land in the same field, so the later entry counts if a bag holds
        // both. A cell anchor that lacks one of its cells leaves that field empty, and Anchor then
        // falls back on the rectangle.
        ForEachEntry(attributes, [this](uint32_t id, const VARIANT* value) {
            const KComPtr<IIOPropBag> set = BagOf(value);
            if (set && id == Id::CellAnchor)
                cells = ReadCellAnchor(*set);
            else if (set && (id == Id::Anchor || id == Id::ChildAnchor))
                rect = ReadAnchorRect(*set);
        });
    }

    uint32_t shapeId;
    ov::ShapeKind kind;
    std::optional<RECT> rect;
    std::optional<CellAnchor> cells;
};

KOvDrawingAdaptor::KOvDrawingAdaptor(KSsWriteContext& context, int sheetIndex, IKBlipStore* blipStore)
    : writeContext_(context),
      sheetIndex_(sheetIndex),
      blipStore_(blipStore),
      sheet_(Fetch(context.book, &IKBook::GetSheet, sheetIndex)),
      drawingManager_(FindService<IKDrawingManager>(*context.book, ov::BookService::DrawingManager)) {
    // Without a sheet there is no layer either, and GetHostDrawing answers E_INVALIDARG.
    if (!sheet_)
        return;
    drawingLayer_ = FindService<IKDrawingLayer>(*sheet_, ov::SheetService::DrawingLayer);
    if (!drawingLayer_)
        drawingLayer_ = Fetch(drawingManager_, &IKDrawingManager::CreateDrawingLayer, sheet_.Get());
}

HRESULT KOvDrawingAdaptor::ImportShape(IIOPropBag* attributes, IKShape** result, bool nested) {
    if (!attributes || !result)
        return E_INVALIDARG;
    const KComPtr<IKShapeTree> tree = Fetch(drawingLayer_, &IKDrawingLayer::GetShapeTree);
    if (!tree)
        return E_FAIL;
    const PendingShape pending(*attributes);
    const KComPtr<IKShape> shape = pending.kind == ov::ShapeKind::Chart ? CreateChartShape(pending.shapeId)
                                                                        : CreatePlainShape(pending.kind, nested);
    // A shape that fails here is neither added to the sheet nor filed under its id.
    if (!shape || !Anchor(*shape, pending))
        return E_FAIL;
    // Nested shapes count too. CreateEmbeddedObject binds its object to this handle, so it has to
    // be called before the next shape is imported.
    shape->GetHandle(&lastHandle_);
    if (!nested)
        tree->AddChild(shape.Get());
    // If an id comes twice, the first shape stays on file, though the caller still receives the
    // new one.
    shapes_.emplace(pending.shapeId, shape);
    shape.CopyTo(result);
    return S_OK;
}

// The automatic colours and the usual line width are set right at creation, so that properties
// applied to the shape later can replace them.
KComPtr<IKShape> KOvDrawingAdaptor::CreatePlainShape(ov::ShapeKind kind, bool nested) {
    constexpr int32_t kUsualLineWidth = 9525;  // EMU: three quarters of a point
    KComPtr<IKShape> shape;
    drawingLayer_->CreateShape(kind, shape.Put(), nested);
    if (shape) {
        SetShapeInt(*shape, ShapePropertyId::LineColor, ov::kAutomaticLineColor);
        SetShapeInt(*shape, ShapePropertyId::LineWidth, kUsualLineWidth);
        SetShapeInt(*shape, ShapePropertyId::FillColor, ov::kAutomaticFillColor);
    }
    return shape;
}

KComPtr<IKShape> KOvDrawingAdaptor::CreateChartShape(uint32_t shapeId) {
    // Chart shapes are made only when the context says so; otherwise ImportShape fails for this
    // shape.
    if (!writeContext_.isChartShape)
        return nullptr;
    const chart::HostChart made = chart::CreateHostChart(writeContext_, *sheet_);
    const auto shape = Fetch(drawingLayer_, &IKDrawingLayer::CreateChartShape, ov::ShapeKind::Chart, made.frame.Get());
    if (shape)
        charts_.try_emplace(shapeId, made.chart);
    return shape;
}

// Cells take precedence over a rectangle. With neither, the shape still gets an anchor and its two
// options, but no position is set.
bool KOvDrawingAdaptor::Anchor(IKShape& shape, const PendingShape& pending) {
    const auto anchor = Fetch(drawingManager_, &IKDrawingManager::CreateAnchor, sheetIndex_, &shape);
    const auto frame = Query<IKShapeAnchor>(anchor.Get());
    if (!frame)
        return false;
    shape.SetAnchor(frame.Get());
    if (pending.cells) {
        anchor->SetCellAnchor(pending.cells->from, pending.cells->to, pending.cells->placement);
    } else if (pending.rect) {
        const RECT clamped = ClampToSheet(*pending.rect);
        frame->SetRect(&shape, &*pending.rect, IKShapeAnchor::kWholeRect);
        frame->SetRect(&shape, &clamped, IKShapeAnchor::kWholeRect);
    }
    anchor->SetAnchorOptionA(true);
    anchor->SetAnchorOptionB(true);
    return true;
}

RECT KOvDrawingAdaptor::ClampToSheet(RECT rect) {
    const uint32_t stamp = sheet_->GetChangeStamp();
    // The extent is the sum over all columns and rows up to the sheet's limits, so it is kept
    // between shapes and added up again only when the sheet's change stamp differs.
    if (!extent_ || extent_->changeStamp != stamp) {
        SheetMetrics metrics(*sheet_);
        const BookLimits& limits = *sheet_->GetLimits();
        extent_ = {stamp, metrics.SumColumnWidths(limits.columnCount), metrics.SumRowHeights(limits.rowCount)};
    }
    PullInside(rect.top, rect.bottom, extent_->height);
    PullInside(rect.left, rect.right, extent_->width);
    return rect;
}

HRESULT KOvDrawingAdaptor::GetHostDrawing(IKDrawingLayer** layer) {
    if (!layer || !drawingLayer_)
        return E_INVALIDARG;
    drawingLayer_.CopyTo(layer);
    return S_OK;
}

HRESULT KOvDrawingAdaptor::OnShapeValue(uint32_t id, uint32_t value, IKShape* shape) {
    if (value == 0 || !shape)
        return E_INVALIDARG;
    // Other ids are accepted without effect.
    if (id != Id::TextId)
        return S_OK;
    const KComPtr<IKTextFrame> frame = TextFrameOf(*shape);
    // A box that is already there is kept; one is created only when none is found.
    return Fetch(frame, &IKTextFrame::GetTextBox) || Fetch(frame, &IKTextFrame::CreateTextBox) ? S_OK : E_FAIL;
}

HRESULT KOvDrawingAdaptor::CreateContentAcceptor(uint32_t elementId, IKShape* shape, IIOAcceptor** acceptor) {
    if (!shape || !acceptor)
        return E_INVALIDARG;
    // The text acceptor is given no shape of its own, only the context, so the shape has to be
    // entered there first.
    writeContext_.textShape = shape;
    *acceptor = CreateShapeTextAcceptor(elementId, writeContext_).Detach();
    return *acceptor ? S_OK : E_FAIL;
}

HRESULT KOvDrawingAdaptor::EndShape(IKShape* shape) {
    if (!shape)
        return E_INVALIDARG;
    // A shape without a text box, or whose text was never started, is left as it is, and that is
    // no failure.
    const KComPtr<IKShapeTextBox> box = Fetch(TextFrameOf(*shape), &IKTextFrame::GetTextBox);
    if (box && writeContext_.textStarted)
        FillTextBox(*box, writeContext_.textBox);
    return S_OK;
}

HRESULT KOvDrawingAdaptor::GetBlip(uint32_t pictureNumber, IKBlip** result) {
    if (!result)
        return E_INVALIDARG;
    // Picture numbers count from 0: with three buffers, 0 to 2 are valid and 3 fails.
    if (pictureNumber >= writeContext_.pictureBuffers.size())
        return E_FAIL;
    LoadedPicture& picture = writeContext_.pictureBuffers[pictureNumber];
    // The blip is kept with its buffer, so shapes that use the same number share one blip instead
    // of adding the picture again.
    if (!picture.blip)
        picture.blip = Fetch(blipStore_, &IKBlipStore::AddPicture, picture.file.get());
    picture.blip.CopyTo(result);
    return picture.blip ? S_OK : E_FAIL;
}

HRESULT KOvDrawingAdaptor::CreateEmbeddedObject(uint32_t /*pictureNumber*/, IKEmbeddedObject** result) {
    if (!result)
        return S_OK;
    const auto store = Fetch(drawingManager_, &IKDrawingManager::GetObjectStore);
    const KComPtr<IKEmbeddedObject> object = Fetch(store, &IKObjectStore::CreateEmbeddedObject);
    const auto tree = Fetch(drawingLayer_, &IKDrawingLayer::GetShapeTree);
    // S_OK is returned even if no object could be made, so a caller has to look at the pointer as
    // well.
    if (object)
        object->BindShape(Fetch(tree, &IKShapeTree::FindShape, lastHandle_).Get());
    object.CopyTo(result);
    return S_OK;
}

// Finds nested shapes as well, but only those that this adaptor has imported.
HRESULT KOvDrawingAdaptor::FindShape(uint32_t shapeId, IKShapeObject** shape) {
    const auto found = shapes_.find(shapeId);
    if (!shape || found == shapes_.end())
        return E_INVALIDARG;
    *shape = Query<IKShapeObject>(found->second.Get()).Detach();
    return *shape ? S_OK : E_INVALIDARG;
}

HRESULT KOvDrawingAdaptor::GetChart(uint32_t shapeId, IUnknown** chart) {
    const auto found = charts_.find(shapeId);
    if (!chart || found == charts_.end())
        return E_INVALIDARG;
    found->second.CopyTo(chart);
    return S_OK;
}
