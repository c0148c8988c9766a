/*
 * Turns a set of fill or line properties into properties of a shape. Entries that fit a plain
 * table row are left to the base importer; the rest reach OnUnmapped, first in the fill or line
 * class, then in their common base, which deals with pictures. Nested sets go to table importers
 * of their own. Since entries are handled one by one and the importers remember some of them, the
 * order of a set matters.
 */
#include "import/drawing/shapes/properties/fill_and_line.h"

#include "import/drawing/shapes/properties/picture_sets.h"
#include "import/drawing/shapes/properties/property_tables.h"
#include "import/drawing/shapes/stream/data_keeper.h"
#include "ov/shape_codes.h"

namespace pres::dgio {
namespace {

using KShapeArrowImp = TableImporter<kArrowRows>;

// A fill or a line may be painted with a picture. Its flags and its number count only when they precede its name.
class PaintImporter : public _TPropImp {
protected:
    PaintImporter(const PropertyTarget& target, std::span<const PropertyRow> rows, Property pictureProperty)
        : _TPropImp(target, rows), pictureProperty_(pictureProperty) {}

    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        if (id == Id::PictureFlags)
            pictureFlags_ = VariantToInt(value);
        else if (id == Id::PictureNumber)
            SetPicture(VariantToInt(value));
        else if (id == Id::PictureName)
            SetPictureName(TextOf(value).value_or(WString()));
    }

    virtual void SetTiling(IKBlip& picture) const = 0;

private:
    // A number that yields no blip leaves the shape's picture property as it was.
    void SetPicture(uint32_t number) {
        if (FAILED(target_.adaptor.GetBlip(number, picture_.Put())) || !picture_)
            return;
        SetShapeObject(target_.shape, pictureProperty_, *picture_);
        SetTiling(*picture_);
    }

    void SetPictureName(const WString& name) {
        if (name.empty())
            return;
        SetShapeText(target_.shape, Property::FillPictureName, name);
        // The picture found by number, if any, is handed over together with the flags read so far.
        // Tiling is set again afterwards, because it belongs to the picture and not to the shape.
        if (NamePicture(picture_, name, pictureFlags_, target_.adaptor))
            SetTiling(*picture_);
    }

    Property pictureProperty_;
    KComPtr<IKBlip> picture_;
    int32_t pictureFlags_ = 0;
};

class KShapeFillImp final : public PaintImporter {
public:
    explicit KShapeFillImp(const PropertyTarget& target) : PaintImporter(target, kFillRows, Property::FillPicture) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        switch (id) {
        case Id::Kind:
            // Remembered for SetTiling, which runs when a picture arrives, so the kind counts for
            // tiling only if it comes before the picture. A kind outside 0 to 11 is taken as 0,
            // here and in the property: 12 becomes 0.
            isTexture_ = ov::shape::FillType{KeepIn0To11(value)} == ov::shape::FillType::Texture;
            return SetShapeInt(target_.shape, Property::FillKind, KeepIn0To11(value));
        case Id::PictureColorMode:
            return SetColorMode(target_.shape, VariantToInt(value));
        case Id::FillShadeColors:
            return SetShapeBuffer(target_.shape, Property::FillShadeColors, KeptData(value));
        case Id::GradientData:
            return SetShapeBuffer(target_.shape, Property::FillGradientData, KeptData(value));
        case Id::Anchor:
            return TableImporter<kFillRectRows>(target_).ImportNested(value);
        case Id::FillTileRectangle:
            return TableImporter<kFillTileRows>(target_).ImportNested(value);
        default:
            // Picture flags, number and name are common to fills and lines, so they must still
            // reach the base class.
            return PaintImporter::OnUnmapped(id, value);
        }
    }

    void SetTiling(IKBlip& picture) const override {
        // For other kinds of fill the picture's own setting is left alone, whereas a line switches
        // tiling off.
        if (isTexture_)
            picture.SetTiled(true);
    }

    bool isTexture_ = false;
};

class KShapeLineImp final : public PaintImporter {
public:
    explicit KShapeLineImp(const PropertyTarget& target) : PaintImporter(target, kLineRows, Property::LinePicture) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        switch (id) {
        case Id::Arrowheads:
            KShapeArrowImp(target_).ImportNested(value);
            // The arrowhead set only describes the ends; this flag is set whatever the set
            // contains.
            return SetShapeInt(target_.shape, Property::HasArrowheads, true);
        case Id::GradientData:
            return SetShapeBuffer(target_.shape, Property::LineGradientData, KeptData(value));
        case Id::Anchor:
            return TableImporter<kLineRectRows>(target_).ImportNested(value);
        case Id::FillTileRectangle:
            return TableImporter<kLineTileRows>(target_).ImportNested(value);
        default:
            return PaintImporter::OnUnmapped(id, value);
        }
    }

    void SetTiling(IKBlip& picture) const override { picture.SetTiled(false); }
};

}  // namespace

void ImportFillSet(IIOPropBag& set, const PropertyTarget& target) {
    // The importer lives for one set only, so no picture, flags or kind carry over to the next
    // shape.
    KShapeFillImp(target).Import(set);
}

void ImportLineSet(IIOPropBag& set, const PropertyTarget& target) {
    KShapeLineImp(target).Import(set);
}

}  // namespace pres::dgio
