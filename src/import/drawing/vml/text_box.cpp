#include "base/values/numbers.h"
#include "css/attribute.h"
#include "import/dom/text_node.h"
#include "import/drawing/common/rich_text.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_keywords.h"
#include "import/model/enum_maps.h"
#include "ov/shape_codes.h"

namespace vml {
namespace {

using cssengine::AltLayoutFlow;
using cssengine::LayoutFlow;
using cssengine::TextAlign;
using ov::shape::TextFlow;

TextAlign FindTextHAlignCode(WStringView keyword) {
    return FindKeyword(keyword, TextAlign::Unset,
                       {{u"Left", TextAlign::Left},
                        {u"Center", TextAlign::Center},
                        {u"Right", TextAlign::Right},
                        {u"Justify", TextAlign::Justify},
                        {u"distributed", TextAlign::Distributed}});
}

// Leaves the alignment as it is when the keyword means nothing to a text box, as "super" does.
template <class Alignment, class Keyword>
void SetAlignment(Alignment& alignment, EnumMap map, Keyword keyword) {
    if (const int32_t code = LookupEnumMap(map, keyword); code != kNotInEnumMap)
        alignment = static_cast<Alignment>(code);
}

const HtmlNode* FirstElementOf(const HtmlNode& box) {
    for (const RFNode& child : box.Children()) {
        if (child.Id() != RFNodeID::Text && child.Id() != RFNodeID::Comment && child.Id() != RFNodeID::StyleRule)
            return NodeCast<HtmlNode>(&child);
    }
    return nullptr;
}

// The style of the box's first paragraph holds over what the client data says.
void ImportAlignment(TextBoxLayout& layout, const HtmlNode& element, const HtmlNode& paragraph) {
    if (const WsString* keyword = GetNodeText(ChildOf(ChildOf(&element, Xl::ClientData), Xl::TextHAlign)))
        SetAlignment(layout.horizontalAlignment, InitHAlignMap(), FindTextHAlignCode(*keyword));
    const cssengine::Attribute* style = paragraph.GetStyle();
    if (style && style->GetTextAlign() != TextAlign::Unset)
        SetAlignment(layout.horizontalAlignment, InitHAlignMap(), style->GetTextAlign());
    if (style && style->GetVerticalAlign() != cssengine::VerticalAlign::Unset)
        SetAlignment(layout.verticalAlignment, InitVAlignMap(), style->GetVerticalAlign());
}

TextFlow ImportFlow(TextBoxLayout& layout, const cssengine::Attribute& style) {
    constexpr uint8_t kUpward = 90;
    constexpr uint8_t kDownward = 180;
    if (style.GetLayoutFlow() == LayoutFlow::VerticalIdeographic)
        return TextFlow::TopToBottom;
    if (style.GetLayoutFlow() != LayoutFlow::Vertical)
        return TextFlow::Horizontal;
    if (style.GetMsoLayoutFlowAlt() == AltLayoutFlow::TopToBottom)
        return TextFlow::TopToBottom;
    layout.textRotation = style.GetMsoLayoutFlowAlt() == AltLayoutFlow::BottomToTop ? kUpward : kDownward;
    return TextFlow::Vertical;
}

void ImportBoxStyle(KAttributes& set, TextBoxLayout& layout, const cssengine::Attribute& style,
                    const cssengine::Attribute* shapeStyle) {
    if (style.GetMsoFitShapeToText())
        set.SetBool(Id::FitShapeToText, true);
    set.SetBool(Id::AutoTextMargins, true);
    set.SetBool(Id::HasText, true);
    if (shapeStyle) {
        // The host numbers the ways of wrapping as style sheets do.
        const cssengine::WrapStyle wrap = shapeStyle->GetMsoWrapStyle();
        layout.wrapStyleSet = true;
        set.SetInt(Id::TextWrap, wrap == cssengine::WrapStyle::Unset ? cssengine::WrapStyle::None : wrap);
    }
    if (style.GetLayoutFlow() != LayoutFlow::Unset)
        set.SetInt(Id::TextFlow, ImportFlow(layout, style));
    if (style.GetDirection() == cssengine::Direction::Ltr)
        layout.textDirection = ov::ReadingOrder::LeftToRight;
    else if (style.GetDirection() == cssengine::Direction::Rtl)
        layout.textDirection = ov::ReadingOrder::RightToLeft;
    set.SetInt(Id::TextDirection, int32_t{ToUnderlying(layout.textDirection)});
}

}  // namespace

void ImportTextBox(VmlShape& shape) {
    const HtmlNode* box = ChildOf(&shape.element, Vml::TextBox);
    if (!box)
        return;
    BeginText(shape.context);
    AppendRichText(*box, shape.context);
    EndText(shape.context);

    TextBoxLayout& layout = shape.context.textBox;
    if (const HtmlNode* paragraph = FirstElementOf(*box))
        ImportAlignment(layout, shape.element, *paragraph);
    KAttributes& set = shape.propertySets.NewAttributeSet();
    if (const cssengine::Attribute* style = box->GetStyle())
        ImportBoxStyle(set, layout, *style, shape.element.GetStyle());
    // Even when it is empty: the set is what gets the shape a text box.
    shape.shapeAttributes.SetUInt(Id::TextBoxValues, &set);
}

}  // namespace vml
