#include "parser/xml/rich_text_spacing.h"

#include <utility>

namespace {

bool HoldsRichText(RFNodeID id) {
    return id == Vml::TextBox || id == Xl::Caption;
}

// A line break with an indent behind it stands for one space.
void AppendUnwrapped(WString& out, WStringView text) {
    constexpr WStringView kWhitespace = u" \t\r\n";
    while (!text.empty()) {
        const WStringView word = text.substr(0, text.find_first_of(kWhitespace));
        text.remove_prefix(word.size());
        const WStringView gap = text.substr(0, text.find_first_not_of(kWhitespace));
        text.remove_prefix(gap.size());
        out += word;
        out += Contains(gap, u"\n ") ? u" " : gap;
    }
}

}  // namespace

void RichTextSpacing::StartElement(RFNodeID id) {
    if (HoldsRichText(id))
        container_ = id;
    PassTag(id);
}

void RichTextSpacing::EndElement(RFNodeID id) {
    if (HoldsRichText(id))
        container_ = RFNodeID::None;
    PassTag(id);
}

void RichTextSpacing::PassTag(RFNodeID id) {
    if (HoldsRichText(id) || id == Xl::Data || id == Html::Br || id == Html::Div || id == Html::P)
        afterWord_ = false;
}

void RichTextSpacing::SkipWhitespace(char16_t unit) {
    // Between tags on different lines it is only the layout of the source.
    if (gap_ != Gap::LineBreak)
        gap_ = unit == u'\n' ? Gap::LineBreak : Gap::Spaces;
}

WStringView RichTextSpacing::Respace(WStringView text) {
    const bool followsSpace = std::exchange(gap_, Gap::None) == Gap::Spaces;
    if (container_ == RFNodeID::None || text.empty())
        return text;
    text_ = followsSpace && afterWord_ ? u" " : u"";
    // A caption is never wrapped, and its line breaks are its own.
    if (container_ == Vml::TextBox)
        AppendUnwrapped(text_, text);
    else
        text_ += text;
    afterWord_ = !IsAsciiSpace(text.back());
    return text_;
}
