#include <cmath>

#include "import/drawing/common/picture_loader.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_helper.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {
namespace {

struct Fraction {
    Attr attribute;
    uint32_t item;
    bool isSigned = false;
};

constexpr Fraction kFractions[] = {
    {Attr::CropTop, Id::CropTop},        {Attr::CropBottom, Id::CropBottom},
    {Attr::CropLeft, Id::CropLeft},      {Attr::CropRight, Id::CropRight},
    {Attr::Gain, Id::PictureGain, true}, {Attr::BlackLevel, Id::PictureBlackLevel, true},
};

void ImportColorMode(KAttributes& set, const HtmlNode& image) {
    using ov::shape::ColorMode;
    const auto isOn = [&image](Attr id) {
        return image.AttributeText(id) == u"t" || image.AttributeText(id) == u"true";
    };
    if (isOn(Attr::Bilevel))
        set.SetInt(Id::PictureColorMode, isOn(Attr::Grayscale) ? ColorMode::GrayBilevel : ColorMode::Bilevel);
}

}  // namespace

void ImportImageData(VmlShape& shape) {
    const HtmlNode* image = ChildOf(&shape.element, Vml::ImageData);
    if (!image || image->Attributes().empty())
        return;
    KAttributes& set = shape.propertySets.NewAttributeSet();
    if (const std::optional<uint32_t> picture = LoadPicture(shape.context, image->AttributeText(Attr::Src)))
        set.SetInt(Id::PictureNumber, *picture);
    for (const Fraction& fraction : kFractions) {
        if (const auto text = AttributeOf(image, fraction.attribute)) {
            const double fixed = ParseFixed16(*text);
            set.SetDouble(fraction.item, fraction.isSigned ? fixed : std::abs(fixed));
        }
    }
    ImportColorMode(set, *image);
    const WStringView fromType = AttributeOf(shape.type, Attr::OPreferRelative).value_or(u"");
    set.SetBool(Id::PreferRelativeResize,
                IsTrueText(AttributeOf(&shape.element, Attr::OPreferRelative).value_or(fromType)));
    shape.Attach(Id::Picture, set);
}

}  // namespace vml
