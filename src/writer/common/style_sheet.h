#pragma once

#include <optional>

#include "writer/common/format_css.h"

namespace writer {

// Appends a style-rule node with the declarations. Under a cell, it is the cell's style attribute.
HtmlNode& AppendStyleRule(RFNode& parent, const CssDeclarations& declarations);

// Whether the serialiser writes the attribute or declaration: a selector is not, nor is a note that has no name.
bool IsWrittenAttribute(Attr id);

// The declarations as a style attribute holds them, each as "name:value;", when every cell of a format can share
// that text: nothing when the declarations hold a size, which the write-time pass gives each cell of its own.
std::optional<WString> SharedDeclarationsText(const CssDeclarations& declarations);

// Appends a rule of the style sheet. It is written only once it has been marked.
HtmlNode& AppendSheetRule(RFNode& styleElement, WStringView selector, const CssDeclarations& declarations);
void MarkRuleUsed(HtmlNode& rule);

// Appends the rule without which a reader would start a new row at each line break in a cell.
HtmlNode& AppendLineBreakRule(RFNode& styleElement);

// The rules of one family of numbered classes. Only those that a cell has used reach the page.
class ClassRules {
public:
    static ClassRules OfFonts() { return ClassRules(u"font"); }
    static ClassRules OfFormats() { return ClassRules(u"ov"); }

    void Append(RFNode& styleElement, int32_t number, const CssDeclarations& declarations);

    // Marks the rule and answers the name of its class, even when there is no such rule.
    WsString Use(int32_t number);

private:
    explicit ClassRules(const char16_t* prefix) : prefix_(prefix) {}

    WString ClassName(int32_t number) const;

    const char16_t* prefix_;
    std::vector<RefPtr<HtmlNode>> rules_;
};

}  // namespace writer
