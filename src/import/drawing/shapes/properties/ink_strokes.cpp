/*
 * Decodes serialized ink with the system's ink component and stores its first stroke in a shape.
 * ImportInkSet picks the ink entry out of a set and passes its bytes to DecodeInkData, which loads
 * the component, lets it parse the ink and has ReadStroke pack pen and points into one block. That
 * block becomes a property of the shape, together with the flags that suit a pen stroke. If any
 * step on the way to the block fails, the shape is left unchanged.
 */
#include "import/drawing/shapes/properties/ink_strokes.h"

#include <cstring>

#include "nvo/library.h"
#include "win32/ink.h"

namespace pres::dgio {
namespace {

using Property = ShapePropertyId;

// The host's own notes, which precede the serialized ink.
constexpr size_t kSourcePrefixBytes = 20;

// A stroke is drawn by its pen alone, and is not edited like an outline.
constexpr std::pair<Property, bool> kInkProperties[] = {
    {Property::Filled, true},         {Property::FillAllowed, false},      {Property::Shadowed, false},
    {Property::ShadowAllowed, false}, {Property::ExtrusionAllowed, false}, {Property::ArrowheadsAllowed, false},
    {Property::HasArrowheads, false}, {Property::LockRotation, true},      {Property::LockGrouping, true},
    {Property::LockText, true},
};

// Lets a unique_ptr release the library on every way out of DecodeInkData.
struct LibraryCloser {
    void operator()(HMODULE library) const { _Xfreelibrary(library); }
};
using Library = std::unique_ptr<LoadedLibrary, LibraryCloser>;

// Asks the library's own class factory for the object, without going through COM's activation by
// class id. Any failure gives null.
KComPtr<IInkDisp> CreateInk(HMODULE library) {
    void* entry = nullptr;
    if (FAILED(_Xgetprocaddr(library, "DllGetClassObject", &entry)) || !entry)
        return nullptr;
    KComPtr<IClassFactory> factory;
    reinterpret_cast<GetClassObjectFunction*>(entry)(CLSID_InkDisp, IClassFactory::kIid, factory.PutVoid());
    KComPtr<IInkDisp> ink;
    if (factory)
        factory->CreateInstance(nullptr, IInkDisp::kIid, ink.PutVoid());
    return ink;
}

HRESULT LoadInkData(IInkDisp& ink, std::span<const std::byte> serialized) {
    const auto* bytes = reinterpret_cast<const BYTE*>(serialized.data());
    return ink.Load(Variant(std::vector<BYTE>(bytes, bytes + serialized.size())));
}

KComPtr<IInkStrokeDisp> FirstStroke(IInkDisp& ink) {
    KComPtr<IInkStrokes> strokes;
    KComPtr<IInkStrokeDisp> stroke;
    // Only the stroke at index 0 is used; further strokes in the same ink are ignored.
    if (SUCCEEDED(ink.get_Strokes(strokes.Put())) && strokes)
        strokes->Item(0, stroke.Put());
    return stroke;
}

// The results of the getters are not checked, so a property that cannot be read does not stop the
// stroke from being imported.
InkStrokeHeader ReadPen(IInkDrawingAttributes& pen) {
    InkStrokeHeader header;
    VARIANT_BOOL antiAliased = VARIANT_FALSE;
    VARIANT_BOOL fitToCurve = VARIANT_FALSE;
    pen.get_AntiAliased(&antiAliased);
    pen.get_FitToCurve(&fitToCurve);
    pen.get_Color(&header.color);
    pen.get_Height(&header.penHeight);
    pen.get_Width(&header.penWidth);
    pen.get_Transparency(&header.transparency);
    pen.get_PenTip(&header.penTip);
    pen.get_RasterOperation(&header.rasterOperation);
    header.antiAliased = antiAliased;
    header.fitToCurve = fitToCurve;
    return header;
}

SharedBlock ReadStroke(IInkStrokeDisp& stroke) {
    Variant points;
    KComPtr<IInkDrawingAttributes> pen;
    // The type is tested before parray is read, because a VARIANT keeps its values in a union and
    // the pointer means something only for an array. A stroke without points or without a pen
    // gives null.
    if (FAILED(stroke.GetPoints(0, IInkStrokeDisp::kAllPoints, &points)) || (points.vt & VT_ARRAY) == 0 ||
        !points.parray || points.parray->bytes.empty() || FAILED(stroke.get_DrawingAttributes(pen.Put())) || !pen)
        return nullptr;

    const std::vector<BYTE>& coordinates = points.parray->bytes;
    InkStrokeHeader header = ReadPen(*pen);
    // The array is counted in bytes, so the number of points is its size divided by that of one
    // point; a remainder too short for a point is not counted.
    header.pointCount = Saturate<uint32_t>(coordinates.size() / sizeof(ov::ShapePoint));
    // The block holds the header, then the coordinates, then room for one more point. The vector
    // starts out zeroed and nothing is copied over that last point, so it stays zero, and
    // pointCount does not include it.
    std::vector<std::byte> buffer(sizeof header + coordinates.size() + sizeof(ov::ShapePoint));
    std::memcpy(buffer.data(), &header, sizeof header);
    std::memcpy(buffer.data() + sizeof header, coordinates.data(), coordinates.size());
    return CopyToSharedBlock(buffer);
}

class KShapeInkDataImpl final : public _TPropImp {
public:
    // With an empty table, every entry of the set comes to OnUnmapped.
    explicit KShapeInkDataImpl(const PropertyTarget& target) : _TPropImp(target, {}) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        const void* source = id == DrawingSchemaId::InkData ? KeptData(value) : nullptr;
        SharedBlock points;
        // Decoding comes before any change to the shape, so bad ink does not leave it with a
        // stroke's flags but no points.
        if (!source || FAILED(DecodeInkData(SharedBlockBytes(source), points)))
            return;
        SetShapeBuffer(target_.shape, Property::InkPoints, points.get());
        for (const auto& [property, on] : kInkProperties)
            SetShapeInt(target_.shape, property, on);
    }
};

}  // namespace

HRESULT DecodeInkData(std::span<const std::byte> source, SharedBlock& points) {
    // There must be at least one byte after the prefix: 20 bytes fail, 21 leave one for the
    // component to parse.
    if (source.size() <= kSourcePrefixBytes)
        return E_FAIL;
    // Declared first, so that it outlives the component's objects.
    const Library library(_Xloadlibrary(u"inkobj.dll", 0));
    const KComPtr<IInkDisp> ink = library ? CreateInk(library.get()) : nullptr;
    if (!ink || FAILED(LoadInkData(*ink, source.subspan(kSourcePrefixBytes))))
        return E_FAIL;
    const KComPtr<IInkStrokeDisp> stroke = FirstStroke(*ink);
    // From here on a failure also clears the caller's block, while the earlier returns leave it
    // untouched. Callers should rely on the result, not on the block.
    points = stroke ? ReadStroke(*stroke) : nullptr;
    return points ? S_OK : E_FAIL;
}

void ImportInkSet(IIOPropBag& set, const PropertyTarget& target) {
    KShapeInkDataImpl(target).Import(set);
}

}  // namespace pres::dgio
