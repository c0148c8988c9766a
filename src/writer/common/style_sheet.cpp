/*
 * Puts declarations into style rules and keeps track of which class rules are used. The rules are
 * built up in steps: AppendStyleRule sets the properties, AppendSheetRule adds the selector, and
 * MarkRuleUsed sets the mark. ClassRules finds a rule by its number, so Append must come before
 * Use for the mark to be set.
 */
#include "writer/common/style_sheet.h"

#include "base/names/name_tables.h"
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

bool IsWrittenAttribute(Attr id) {
    // On a rule, Name holds the selector and is no property. "(Unknown)" is what the name table
    // answers for an id without a name.
    return id != Attr::Name && ViewOf(FindAttributeName(id)) != u"(Unknown)";
}

std::optional<WString> SharedDeclarationsText(const CssDeclarations& declarations) {
    // What the declarations come to once a rule has taken them, one value for each property.
    const RefPtr<HtmlNode> rule = MakeRef<HtmlNode>(RFNodeID::StyleRule);
    for (const auto& [property, value] : declarations)
        rule->SetAttribute(property, value);
    WString text;
    for (const auto& [property, value] : rule->Attributes()) {
        // One height or width is enough to give up the whole text, whatever has been collected so
        // far.
        if (property == Attr::Height || property == Attr::Width)
            return std::nullopt;
        // The result looks like "color:#FF0000;font-weight:700;". An empty value gets no
        // semicolon.
        if (IsWrittenAttribute(property))
            text.append(ViewOf(FindAttributeName(property)))
                .append(u":")
                .append(value)
                .append(value.IsEmpty() ? u"" : u";");
    }
    return text;
}

HtmlNode& AppendSheetRule(RFNode& styleElement, WStringView selector, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendStyleRule(styleElement, declarations);
    rule.SetAttribute(Attr::Name, selector);
    return rule;
}

void MarkRuleUsed(HtmlNode& rule) {
    // The attribute has no value; its presence is the mark.
    rule.SetAttribute(Attr::SheetRule, {});
}

HtmlNode& AppendLineBreakRule(RFNode& styleElement) {
    return AppendSheetRule(styleElement, u"br", {{Attr::MsoDataPlacement, u"same-cell"}});
}

void ClassRules::Append(RFNode& styleElement, int32_t number, const CssDeclarations& declarations) {
    HtmlNode& rule = AppendSheetRule(styleElement, u'.' + ClassName(number), declarations);
    // Numbers may come with gaps: if 5 is the first, 0 to 4 become null entries, which Use tests
    // for. A number must not be negative.
    if (number >= std::ssize(rules_))
        rules_.resize(number + 1);
    rules_[number] = &rule;
}

WsString ClassRules::Use(int32_t number) {
    if (number >= 0 && number < std::ssize(rules_) && rules_[number])
        MarkRuleUsed(*rules_[number]);
    // The name is returned even for a number without a rule; then nothing is marked.
    return ClassName(number);
}

WString ClassRules::ClassName(int32_t number) const {
    return prefix_ + IntegerToText(number);
}

}  // namespace writer
