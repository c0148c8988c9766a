#include "writer/common/style_sheet.h"

#include "writer/common/elements.h"

namespace writer {

HtmlNode& AppendStyleRule(RFNode& parent, const CssDeclarations& declarations) {
    // A rule still gets its selector and its marker, a cell's style its height and its width.
    constexpr size_t kLaterAttributes = 2;
    HtmlNode& rule = AppendElement(parent, RFNodeID::StyleRule);
    rule.ReserveAttributes(declarations.size() + kLaterAttributes);
    for (const auto& [property, value] : declarations)
        rule.SetAttribute(property, value);
    return rule;
}

void AppendElementRule(RFNode& styleElement, WStringView selector, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendStyleRule(styleElement, declarations);
    rule.SetAttribute(Attr::Name, selector);
    rule.SetAttribute(Attr::SheetRule, {});
}

void ClassRules::Append(RFNode& styleElement, int32_t number, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendStyleRule(styleElement, declarations);
    rule.SetAttribute(Attr::Name, u'.' + ClassName(number));
    if (number >= std::ssize(rules_))
        rules_.resize(number + 1);
    rules_[number] = &rule;
}

WsString ClassRules::MarkRuleUsed(int32_t number) {
    if (number >= 0 && number < std::ssize(rules_) && rules_[number])
        rules_[number]->SetAttribute(Attr::SheetRule, {});
    return ClassName(number);
}

WString ClassRules::ClassName(int32_t number) const {
    return prefix_ + IntegerToText(number);
}

}  // namespace writer
