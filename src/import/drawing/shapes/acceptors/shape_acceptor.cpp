/*
 * Builds a shape from its element, or applies the element to a shape already waiting in
 * currentShape. BeginElement takes that shape, and AddAttributes creates one if there was none.
 * EndElement takes currentShape out of the context, joins it to its group and closes it. An
 * ordinary shape element must therefore begin with currentShape null.
 */
#include "import/drawing/shapes/acceptors/shape_acceptor.h"

#include "base/values/numbers.h"
#include "import/drawing/shapes/properties/property_sets.h"
#include "import/drawing/shapes/shape_values.h"

namespace {

using Id = DrawingSchemaId;
using Property = ShapePropertyId;

// An open outline may carry arrowheads, and a line or a connector has nothing to fill.
void SetOutlineDefaults(IKShape& shape, const ShapeInfo& info) {
    // A Line gets arrowheads and loses its fill, a Custom shape gets arrowheads and keeps its fill
    // even as a connector, and any other connector just loses its fill.
    const bool isLine = info.kind == ov::ShapeKind::Line;
    const bool isOpen = isLine || info.kind == ov::ShapeKind::Custom;
    if (isOpen) {
        SetShapeInt(shape, Property::ArrowheadsAllowed, true);
        SetShapeInt(shape, Property::HasArrowheads, true);
    }
    if (isLine || (!isOpen && info.isConnector)) {
        // The fill can only be switched off while it is allowed.
        SetShapeInt(shape, Property::FillAllowed, true);
        SetShapeInt(shape, Property::Filled, false);
        SetShapeInt(shape, Property::FillAllowed, false);
    }
}

void FitChartToShape(IKShape& shape) {
    const auto holder = Query<IKShapeContent>(&shape);
    KComPtr<IKShapeContentObject> content;
    if (holder)
        holder->GetContent(content.Put());
    ov::ShapeContentType type{};
    if (!content || FAILED(content->GetType(&type)) || type != ov::ShapeContentType::Chart)
        return;

    KComPtr<IKShapeAnchor> anchor;
    shape.GetAnchor(anchor.Put());
    RECT rect;
    if (!anchor || FAILED(anchor->GetRect(&shape, &rect)))
        return;
    anchor->SetRect(&shape, &rect, IKShapeAnchor::kWholeRect);
    // A rectangle from 100 to 700 across and from 50 to 450 down gives the chart a size of 600 by
    // 400.
    const int32_t size[] = {SaturatingSubtract(rect.right, rect.left), SaturatingSubtract(rect.bottom, rect.top)};
    content->SetSize(size);
}

}  // namespace

HRESULT KShapeAccImpl::BeginElement(uint32_t) {
    shape_ = Context().currentShape;
    return S_OK;
}

HRESULT KShapeAccImpl::AddAttributes(IIOPropBag* attributes) {
    if (!shape_)
        return ImportNewShape(*attributes);
    // Rectangle is not written, so in that case the waiting shape keeps the kind it has.
    const std::optional<int32_t> kind = FindInt(*attributes, Id::Kind);
    if (kind && ov::ShapeKind{*kind} != ov::ShapeKind::Rectangle)
        shape_->SetKind(ov::ShapeKind{*kind});
    ImportProperties(*attributes);
    return S_OK;
}

HRESULT KShapeAccImpl::ImportNewShape(IIOPropBag& attributes) {
    const ShapeInfo info = ShapeInfo::Read(attributes);
    if (const HRESULT result = CreateShape(attributes, info); FAILED(result))
        return result;
    // The defaults go in before the property sets, so a value that those write to the same
    // property stands.
    SetOutlineDefaults(*shape_, info);
    if (const std::optional<int32_t> behind = FindInt(attributes, Id::BehindCells))
        SetShapeInt(*shape_, Property::BehindCells, *behind);
    info.ApplyTo(*shape_);
    // Set once creation has succeeded; after a failure it stays null and EndElement has nothing to
    // close.
    Context().currentShape = shape_;
    ImportProperties(attributes);
    return S_OK;
}

void KShapeAccImpl::ImportProperties(IIOPropBag& attributes) {
    if (const std::optional<int32_t> hidden = FindInt(attributes, Id::Hidden))
        SetShapeInt(*shape_, Property::Hidden, *hidden);
    if (const std::optional<int32_t> layer = FindInt(attributes, Id::Layer))
        shape_->SetValue0901001A(*layer);
    if (const std::optional<WString> name = TextOf(FindValue(attributes, Id::Name)))
        SetShapeText(*shape_, Property::Name, *name);
    pres::dgio::ImportPropertySets(attributes, {*shape_, *Context().adaptor, Context().groupKind});
}

HRESULT KShapeAccImpl::EndElement(uint32_t) {
    // Clearing currentShape makes the next shape element create a shape instead of changing this
    // one.
    const KComPtr<IKShape> shape = std::exchange(Context().currentShape, nullptr);
    if (!shape)
        return S_OK;
    JoinGroup(*shape);
    Context().adaptor->EndShape(shape.Get());
    if (KindOf(*shape) == ov::ShapeKind::Chart)
        FitChartToShape(*shape);
    return S_OK;
}
