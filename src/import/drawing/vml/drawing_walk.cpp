/*
 * Sends a sheet's pictures, shapes and connector rules to the acceptor as nested elements.
 * Pictures and shapes go first, inside the root element; the rules follow, because they look up
 * shape numbers that are registered while the shapes are imported. For a shape the walk begins an
 * element, sends its attributes as one bag, then fills its chart or goes down into the group's
 * members, and ends the element. Failures reported by the acceptor are passed over, except running
 * out of memory, which throws.
 */
#include "import/drawing/vml/drawing_walk.h"

#include "base/check.h"
#include "base/values/numbers.h"
#include "import/context/fetch.h"
#include "import/drawing/chart/web_chart.h"
#include "import/drawing/common/picture_loader.h"
#include "import/drawing/shapes/stream/prop_bag.h"
#include "import/drawing/vml/anchor.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_helper.h"
#include "import/model/records/ss_sheet.h"

namespace vml {
namespace {

// Deeper groups stay empty. No drawing comes near this, and the walk and the host both recurse.
constexpr int kDeepestGroup = 64;

// These run in this order on one VmlShape, after its anchor is set and before its attributes are
// sent.
constexpr void (*kImporters[])(VmlShape&) = {ImportFill,     ImportLine, ImportShadow,  ImportTextPath, ImportExtrusion,
                                             ImportGeometry, ImportLock, ImportTextBox, ImportImageData};

// The lists also hold stray settings, such as the v:fill or the x:MoveWithCells of a group itself.
bool IsShapeElement(RFNodeID id) {
    constexpr RFNodeID kShapes[] = {Vml::Shape, Vml::Group, Vml::Rect,  Vml::RoundRect, Vml::Line,     Vml::Polyline,
                                    Vml::Oval,  Vml::Image, Vml::Curve, Vml::Arc,       Vml::VmlFrame, Xl::WebChart};
    return std::ranges::find(kShapes, id) != std::end(kShapes);
}

// The dpi stays 0 for sizes given by the page; a picture's own size comes with the resolution it
// claims.
int32_t TwipsOfPixels(int32_t pixels, int axis, int32_t dpi = 0) {
    return Saturate<int32_t>(PixelsToTwips(pixels, axis, dpi));
}

// A side that the page does not give is the picture's own.
void SetPictureSize(Box& box, const SsImg& picture, dro::VariantImage image) {
    box.width = picture.hasWidth ? TwipsOfPixels(picture.width, LOGPIXELSX)
                                 : TwipsOfPixels(image.width, LOGPIXELSX, image.logicalDpiX);
    box.height = picture.hasHeight ? TwipsOfPixels(picture.height, LOGPIXELSY)
                                   : TwipsOfPixels(image.height, LOGPIXELSY, image.logicalDpiY);
    // One side that is not 0 is enough to keep the result. The picture's own size steps in only
    // when both came out as 0, as when the page gives 0 for each.
    if (box.width != 0 || box.height != 0)
        return;
    constexpr int32_t kLowestCredibleDpi = 96;
    // If either axis claims less than 96, as a picture marked 72 dpi does, both are set to 0, the
    // value used for page sizes. `image` is a copy, so the loaded picture keeps its numbers.
    if (std::min(image.logicalDpiX, image.logicalDpiY) < kLowestCredibleDpi)
        image.logicalDpiX = image.logicalDpiY = 0;
    box.width = TwipsOfPixels(image.width, LOGPIXELSX, image.logicalDpiX);
    box.height = TwipsOfPixels(image.height, LOGPIXELSY, image.logicalDpiY);
}

// A refusal costs one element, but a workbook that ran out of memory must not pass for whole.
void ThrowIfOutOfMemory(HRESULT result) {
    CheckOrThrow(result != E_OUTOFMEMORY, result);
}

}  // namespace

void DrawingWalk::Run(const SsSheet& sheet) {
    Begin(Id::Canvas);
    Begin(Id::RootShapes);
    ImportSheetPictures(sheet);
    ImportVmlShapes(sheet.vmlShapes, {});
    End(Id::RootShapes);
    ImportRules(sheet.shapeRules);
    End(Id::Canvas);
}

void DrawingWalk::ImportSheetPictures(const SsSheet& sheet) {
    for (const SsImg& picture : sheet.pictures)
        ImportSheetPicture(picture);
}

void DrawingWalk::ImportSheetPicture(const SsImg& picture) {
    const std::optional<uint32_t> number = LoadPicture(context_, picture.source);
    // A picture that did not load is left out before any element is begun or a shape number is
    // used.
    if (!number)
        return;
    Box box{metrics_.SumColumnWidths(picture.column), metrics_.SumRowHeights(picture.row)};
    SetPictureSize(box, picture, context_.pictureBuffers[*number].image);
    // The size may come from the picture's header, so it is limited before the cells are worked
    // out.
    FitToCells(box, metrics_);

    KAttributes lock;
    lock.SetBool(Id::LockAspectRatio, true);
    KAttributes cells;
    SetCellAnchor(cells, box, ov::ShapePlacement::SizeWithCells, metrics_);
    KAttributes image;
    image.SetInt(Id::PictureNumber, *number);

    KAttributes shape;
    shape.SetInt(Id::ShapeId, ++context_.shapeNumber);
    shape.SetInt(Id::Kind, ov::ShapeKind::PictureFrame);
    // Nested sets go in by address and are copied only in Send, so the three locals must live
    // until then.
    shape.SetUInt(Id::Lock, &lock);
    shape.SetUInt(Id::CellAnchor, &cells);
    shape.SetUInt(Id::Picture, &image);

    Begin(Id::Shape);
    Send(shape);
    End(Id::Shape);
}

void DrawingWalk::ImportVmlShapes(const VmlShapeList& shapes, const Surroundings& around) {
    for (const std::unique_ptr<VmlShapeEntry>& entry : shapes.Entries()) {
        // Entries without an element are passed over along with the stray settings.
        if (entry->element && IsShapeElement(entry->element->Id()))
            ImportVmlShape(*entry, around);
    }
}

void DrawingWalk::ImportVmlShape(const VmlShapeEntry& entry, const Surroundings& around) {
    const HtmlNode& element = *entry.element;
    const bool isGroup = element.Id() == Vml::Group;
    const uint32_t elementId = isGroup ? Id::Group : Id::Shape;
    CoordSize coordSize = around.coordSize;
    // Only a group changes the coordinate size, for itself and its members. Other shapes are
    // handed the size around them.
    if (const auto text = AttributeOf(&element, Attr::CoordSize); text && isGroup)
        ParseVector(*text, coordSize.width, coordSize.height);

    Begin(elementId);
    // The flag is shared through the context, and each member of a group overwrites it. It is set
    // before the attributes are built, which need it, and read below before the walk goes down.
    context_.isChartShape = IsChartShape(element);
    SendShapeAttributes(entry, around.origin, coordSize);
    if (!isGroup && context_.isChartShape)
        FillChart(element);
    else if (isGroup && entry.children && around.depth < kDeepestGroup)
        ImportVmlShapes(*entry.children, {GroupOrigin(entry, metrics_), coordSize, around.depth + 1});
    End(elementId);
}

void DrawingWalk::SendShapeAttributes(const VmlShapeEntry& entry, std::optional<ov::ShapePoint> origin,
                                      CoordSize coordSize) {
    // The shape owns its nested property sets, so it has to last until Send has copied them. It is
    // gone before any member is walked.
    VmlShape shape(entry, context_, coordSize);
    ImportShapeAnchor(shape, metrics_, origin);
    for (const auto import : kImporters)
        import(shape);
    Send(shape.shapeAttributes);
}

void DrawingWalk::FillChart(const HtmlNode& element) {
    // The counter still holds this shape's number, because nothing has been numbered since its
    // attributes were sent.
    const auto chart = Query<IKChart>(Fetch(&charts_, &IChartAdaptor::GetChart, context_.shapeNumber).Get());
    if (!chart)
        return;
    // Titles are collected in the place where the shape's own text waits for the shape's end.
    TextState& state = context_;
    // The assignment takes only the text part of the context. The shape's text is set aside and
    // the chart starts with an empty state, so its titles do not mix with that text.
    TextState shapeText = std::exchange(state, TextState());
    ImportWebChart(element, *chart, context_);
    state = std::move(shapeText);
    // Moving a string can change where its characters lie, as with a short one stored inside the
    // object, so the pointer is taken again.
    state.textBox.textChars = state.text.c_str();
}

void DrawingWalk::ImportRules(const std::vector<ShapeRule>& rules) {
    if (rules.empty())
        return;
    Begin(Id::Rules);
    // The index counts rules that are then dropped as well: if the second of three is dropped, the
    // others are sent as 0 and 2.
    for (int32_t index = 0; const ShapeRule& rule : rules)
        ImportRule(rule, index++);
    End(Id::Rules);
}

void DrawingWalk::ImportRule(const ShapeRule& rule, int32_t index) {
    const std::optional<int32_t> connector = FindShapeNumber(rule.connector);
    const std::optional<int32_t> start = FindShapeNumber(rule.startShape);
    const std::optional<int32_t> end = FindShapeNumber(rule.endShape);
    // A rule needs its connector and at least one end that was imported; one loose end is allowed.
    if (!connector || (!start && !end))
        return;

    // The list owns the rule's set and its connection sets, and keeps them alive until Send has
    // copied them.
    PropGroupList sets;
    KAttributes& attributes = sets.NewAttributeSet();
    const auto connect = [&](int32_t shape, uint32_t siteId, int32_t site) {
        KAttributes& connection = sets.NewAttributeSet();
        connection.SetInt(siteId, site);
        connection.SetInt(Id::ShapeId, shape);
        attributes.SetUInt(Id::Connection, &connection);
    };
    attributes.SetInt(Id::ShapeId, *connector);
    attributes.SetInt(Id::RuleIndex, index);
    if (start)
        connect(*start, Id::StartSite, rule.startSite);
    if (end)
        connect(*end, Id::EndSite, rule.endSite);

    Begin(Id::ConnectorRule);
    Send(attributes);
    End(Id::ConnectorRule);
}

std::optional<int32_t> DrawingWalk::FindShapeNumber(WStringView id) const {
    const auto found = context_.shapeNumbers.find(id);
    // An empty id is not registered, so a rule's missing end gives nothing here.
    return found != context_.shapeNumbers.end() ? std::optional(found->second) : std::nullopt;
}

void DrawingWalk::Begin(uint32_t elementId) {
    ThrowIfOutOfMemory(acceptor_.BeginElement(elementId));
}

void DrawingWalk::Send(KAttributes& attributes) {
    // The acceptor gets a deep copy, so the caller's sets may go as soon as this returns.
    ThrowIfOutOfMemory(acceptor_.AddAttributes(CreatePropBag(&attributes).Get()));
}

void DrawingWalk::End(uint32_t elementId) {
    ThrowIfOutOfMemory(acceptor_.EndElement(elementId));
}

}  // namespace vml
