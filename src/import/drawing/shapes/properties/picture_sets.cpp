/*
 * Gives a shape its picture, its embedded object and the data kept with it, each read from one
 * attribute set. ImportPictureSet takes the longest path: plain values first, then the colour
 * mode, then the picture from a numbered blip or a link, then the values that follow it and a
 * nested list of kept data. A picture that the shape already has is left in place. An absent row
 * attribute leaves its property alone, whereas the colour mode is written even when the set lacks
 * it.
 */
#include "import/drawing/shapes/properties/picture_sets.h"

#include "import/drawing/shapes/stream/data_keeper.h"
#include "ov/shape_codes.h"

namespace pres::dgio {
namespace {

using Id = DrawingSchemaId;
using Property = ShapePropertyId;

// These are set whether or not a picture is then found, since ImportPictureSet runs them before
// its early return.
constexpr PropertyRow kBeforePicture[] = {
    {Id::TransparentColor, Property::TransparentColor},
    {Id::PictureGain, Property::PictureGain},
    {Id::PictureBlackLevel, Property::PictureBlackLevel},
    {Id::PictureGamma, Property::PictureGamma, VariantPercentToFixed},
    {Id::PictureActive, Property::PictureActive},
    {Id::PreferRelativeResize, Property::PreferRelativeResize},
    {Id::CropTop, Property::CropTop},
    {Id::CropBottom, Property::CropBottom},
    {Id::CropLeft, Property::CropLeft},
    {Id::CropRight, Property::CropRight},
    {Id::PictureFlags, Property::PictureFlags},
};

// Reached only when the shape already had a picture or ImportPicture returned true, which includes
// a set with neither number nor name.
constexpr PropertyRow kAfterPicture[] = {
    {Id::PictureId, Property::PictureId},
    {Id::PictureDuotoneDark, Property::PictureDuotoneDark},
    {Id::PictureDuotoneLight, Property::PictureDuotoneLight},
};

// Walks the table, not the set, so properties are set in row order and attributes without a row
// are passed over.
void ImportRows(IIOPropBag& set, std::span<const PropertyRow> rows, IKShape& shape) {
    for (const PropertyRow& row : rows) {
        if (const VARIANT* value = FindValue(set, row.attributeId))
            SetShapeInt(shape, row.propertyId, row.convert(value));
    }
}

bool HasPicture(IKShape& shape) {
    uintptr_t picture = 0;
    return SUCCEEDED(shape.GetProperty(Property::Picture, &picture)) && picture != 0;
}

// False when the picture's name is no text.
bool ImportPicture(IIOPropBag& set, const PropertyTarget& target) {
    KComPtr<IKBlip> picture;
    if (const std::optional<int32_t> number = FindInt(set, Id::PictureNumber))
        target.adaptor.GetBlip(*number, picture.Put());
    if (const VARIANT* value = FindValue(set, Id::PictureName)) {
        const std::optional<WString> name = TextOf(value);
        if (!name)
            return false;
        if (!name->empty()) {
            NamePicture(picture, *name, FindInt(set, Id::PictureFlags).value_or(0), target.adaptor);
            SetShapeText(target.shape, Property::PictureName, *name);
        }
    }
    // Filled by either route: GetBlip by number, or NamePicture loading a link when the number
    // gave nothing.
    if (picture) {
        SetShapeObject(target.shape, Property::Picture, *picture);
        picture->SetTiled(false);
    }
    return true;
}

// The choice that the attribute numbers from 0; nothing for any other number.
template <class Choice>
std::optional<Choice> FindChoice(IIOPropBag& set, uint32_t id, std::initializer_list<Choice> choices) {
    // A missing attribute gives -1, which as size_t is the largest value and so fails the bound
    // check. With two choices, 1 picks the second, while 2 and -1 give nothing.
    const auto index = static_cast<size_t>(FindInt(set, id).value_or(-1));
    return index < choices.size() ? std::optional(choices.begin()[index]) : std::nullopt;
}

}  // namespace

void SetColorMode(IKShape& shape, int32_t mode) {
    using ov::shape::ColorMode;
    // Both flags are written on each call, so going from Bilevel to GrayBilevel clears the first
    // and sets the second.
    SetShapeInt(shape, Property::PictureBilevel, ColorMode{mode} == ColorMode::Bilevel);
    SetShapeInt(shape, Property::PictureGrayBilevel, ColorMode{mode} == ColorMode::GrayBilevel);
}

bool NamePicture(KComPtr<IKBlip>& picture, const WString& name, int32_t flags, IKExternAdaptor& adaptor) {
    const Bstr text(name);
    if (picture)
        picture->SetName(text.Get());
    if ((flags & ov::shape::kLinkedPicture) == 0)
        return false;
    if (!picture)
        adaptor.LoadLinkedBlip(name.c_str(), picture.Put());
    if (picture)
        picture->SetLink(text.Get());
    return picture != nullptr;
}

void ImportPictureSet(IIOPropBag& set, const PropertyTarget& target) {
    ImportRows(set, kBeforePicture, target.shape);
    SetColorMode(target.shape, FindInt(set, Id::PictureColorMode).value_or(0));
    // A name that is no text ends the import here: kind, later rows and kept data are skipped.
    if (!HasPicture(target.shape) && !ImportPicture(set, target))
        return;
    if (FindInt(set, Id::Kind).value_or(0) != 0)
        target.shape.SetKind(ov::ShapeKind::ClippedPicture);
    ImportRows(set, kAfterPicture, target.shape);
    if (const KComPtr<IIOPropBag> list = FindSet(set, Id::KeptDataList))
        ImportKeptDataList(*list, target);
}

void ImportKeptDataList(IIOPropBag& list, const PropertyTarget& target) {
    ForEachEntry(list, [&](uint32_t id, const VARIANT* value) {
        // Each id other than KeptPrimaryData lands in the one property KeptOtherData.
        SetShapeBuffer(target.shape, id == Id::KeptPrimaryData ? Property::KeptPrimaryData : Property::KeptOtherData,
                       KeptData(value));
    });
    if (list.Count() > 0)
        SetShapeInt(target.shape, Property::HasKeptData, true);
}

void ImportEmbeddedObjectSet(IIOPropBag& set, const PropertyTarget& target) {
    using Aspect = IKEmbeddedObject::DrawAspect;
    using Link = IKEmbeddedObject::LinkKind;

    const std::optional<int32_t> number = FindInt(set, Id::PictureNumber);
    KComPtr<IKEmbeddedObject> object;
    if (!number || FAILED(target.adaptor.CreateEmbeddedObject(*number, object.Put())) || !object)
        return;
    object->BindShape(&target.shape);
    if (const auto aspect = FindChoice(set, Id::ObjectDrawAspect, {Aspect::Content, Aspect::Icon}))
        object->SetDrawAspect(*aspect);
    // Id::Kind numbers the link kinds here; in a picture set any nonzero value of it means a
    // clipped picture.
    if (const auto link = FindChoice(set, Id::Kind, {Link::Embedded, Link::Linked}))
        object->SetLinkKind(*link);
    if (const std::optional<WString> source = TextOf(FindValue(set, Id::ObjectSource)))
        object->SetSource(source->c_str());
    SetShapeObject(target.shape, Property::EmbeddedObject, *object);
    if (const VARIANT* progId = FindValue(set, Id::ObjectProgId); progId && progId->vt == VT_BSTR)
        object->SetProgId(progId->bstrVal);
}

}  // namespace pres::dgio
