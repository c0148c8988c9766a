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

HtmlNode& AppendSheetRule(RFNode& styleElement, WStringView selector, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendStyleRule(styleElement, declarations);
    rule.SetAttribute(Attr::Name, selector);
    return rule;
}

void MarkRuleUsed(HtmlNode& rule) {
    rule.SetAttribute(Attr::SheetRule, {});
}

HtmlNode& AppendLineBreakRule(RFNode& styleElement) {
    return AppendSheetRule(styleElement, u"br", {{Attr::MsoDataPlacement, u"same-cell"}});
}

void ClassRules::Append(RFNode& styleElement, int32_t number, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendSheetRule(styleElement, u'.' + ClassName(number), declarations);
    if (number >= std::ssize(rules_))
        rules_.resize(number + 1);
    rules_[number] = &rule;
}

WsString ClassRules::Use(int32_t number) {
    if (number >= 0 && number < std::ssize(rules_) && rules_[number])
        MarkRuleUsed(*rules_[number]);
    return ClassName(number);
}

WString ClassRules::ClassName(int32_t number) const {
    return prefix_ + IntegerToText(number);
}

}  // namespace writer
