#include "base/values/numbers.h"
#include "css/attribute.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_keywords.h"
#include "import/model/enum_maps.h"

namespace vml {
namespace {

using cssengine::TextPathAlign;
using ov::shape::EffectAlign;

// What the suite's own text effects start with.
constexpr WStringView kSampleText = u"艺术字";

// No font has a longer name, and one style rule may serve any number of shapes.
constexpr size_t kLongestFamily = 255;

struct TextEffect {
    WStringView family = u"宋体";
    int32_t size = 36 * kFixedOne;
    int32_t spacing = kFixedOne;
    EffectAlign align = EffectAlign::Center;
    bool tight = true;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool smallCaps = false;
    bool rotateLetters = false;
    bool sameLetterHeights = false;
    bool kern = false;
    bool reverse = false;
};

constexpr EnumPair kAlignments[] = {
    {TextPathAlign::Left, EffectAlign::Left},
    {TextPathAlign::Right, EffectAlign::Right},
    {TextPathAlign::Center, EffectAlign::Center},
    {TextPathAlign::Justify, EffectAlign::WordJustify},
    {TextPathAlign::LetterJustify, EffectAlign::LetterJustify},
    {TextPathAlign::StretchJustify, EffectAlign::Stretch},
};

int32_t ToFixed(float number) {
    return Saturate<int32_t>(double{number} * kFixedOne);
}

TextEffect EffectOf(const cssengine::Attribute& style) {
    TextEffect effect{
        .family = style.GetFontFamily().substr(0, kLongestFamily),
        .tight = style.GetVTextSpacingMode() != cssengine::SpacingMode::Tracking,
        .bold = style.GetFontWeight() == cssengine::FontWeight::Bold,
        .italic = style.GetFontStyle() == cssengine::FontStyle::Italic,
        .underline = style.GetTextDecoration() == cssengine::TextDecoration::Underline,
        .smallCaps = style.GetFontVariant() == cssengine::FontVariant::SmallCaps,
        .rotateLetters = style.GetVRotateLetters(),
        .sameLetterHeights = style.GetVSameLetterHeights(),
        .kern = style.GetVTextKern(),
        .reverse = style.GetVTextReverse(),
    };
    if (style.GetFontSize().IsSet())
        effect.size = ToFixed(style.GetFontSize().number);
    if (style.GetVTextSpacing().IsValid())
        effect.spacing = ToFixed(style.GetVTextSpacing().number);
    const int32_t align = LookupEnumMap(kAlignments, style.GetVTextAlign());
    if (style.IsSet(CssPropertyId::VTextAlign) && align != kNotInEnumMap)
        effect.align = EffectAlign{align};
    return effect;
}

}  // namespace

void ImportTextPath(VmlShape& shape) {
    const HtmlNode* path = ChildOf(&shape.element, Vml::TextPath);
    if (!path || path->Attributes().empty())
        return;
    const cssengine::Attribute* style = path->GetStyle();
    const TextEffect effect = style ? EffectOf(*style) : TextEffect();

    KAttributes& set = shape.propertySets.NewAttributeSet();
    if (style)
        set.SetBool(Id::EffectShadow, style->GetMsoTextShadow());
    set.SetBstr(Id::Text, AttributeOf(path, Attr::String).value_or(kSampleText));
    if (!effect.family.empty())
        set.SetBstr(Id::EffectFont, effect.family);
    set.SetBool(Id::EffectFitPath, IsTrueText(path->AttributeText(Attr::FitPath)));
    set.SetBool(Id::EffectFitShape, IsTrueText(path->AttributeText(Attr::FitShape)));
    set.SetInt(Id::EffectSize, effect.size);
    set.SetBool(Id::EffectBold, effect.bold);
    set.SetBool(Id::EffectItalic, effect.italic);
    set.SetBool(Id::EffectUnderline, effect.underline);
    set.SetBool(Id::EffectRotateLetters, effect.rotateLetters);
    set.SetBool(Id::EffectSameLetterHeights, effect.sameLetterHeights);
    set.SetInt(Id::EffectAlign, effect.align);
    set.SetBool(Id::EffectKern, effect.kern);
    set.SetBool(Id::EffectReverse, effect.reverse);
    set.SetBool(Id::EffectTight, effect.tight);
    set.SetInt(Id::EffectSpacing, effect.spacing);
    set.SetBool(Id::EffectSmallCaps, effect.smallCaps);
    set.SetBool(Id::On, true);
    shape.Attach(Id::TextEffect, set);
}

}  // namespace vml
