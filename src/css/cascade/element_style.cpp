/*
 * Lays rules and an element's own declarations over its style. HTML font sizes are turned into
 * "font-size:" declarations on the way, both for a font element and for the rule that a basefont
 * becomes. The two flags that ApplyRule sets tell ApplyDeclarations whether a hyperlink still
 * needs its default colour and underline.
 */
#include "css/cascade/element_style.h"

#include <array>
#include <optional>

#include "base/values/numbers.h"
#include "css/values/grammar.h"

namespace cssengine {
namespace {

constexpr std::array<WStringView, 7> kHtmlFontSizes = {u"7.5pt", u"10pt", u"12pt", u"14pt", u"18pt", u"24pt", u"36pt"};
constexpr Color kHyperlinkBlue{CssColorKind::Rgb, 0xFF0000};

// The size that a "size:" declaration asks for, as such or with a sign.
std::optional<int> ReadHtmlFontSize(WStringView declaration, int basefontSize) {
    constexpr WStringView kName = u"size:";
    if (!StartsWithNoCase(declaration, kName))
        return std::nullopt;
    const WStringView value = declaration.substr(kName.size());
    int size = ParseInteger(value);
    // A signed value counts from the basefont size: with 3, "+2" gives 5, while "-4" gives -1,
    // which is raised to 1.
    if (value.starts_with(u'+') || value.starts_with(u'-'))
        size = SaturatingAdd(basefontSize, size);
    return std::clamp(size, 1, static_cast<int>(kHtmlFontSizes.size()));
}

WString FontSizeDeclaration(int htmlSize) {
    // Needs a size from 1 to 7, which ReadHtmlFontSize ensures by clamping; 1 is "7.5pt".
    return WString(u"font-size:").append(kHtmlFontSizes[static_cast<size_t>(htmlSize - 1)]);
}

// On these elements the attribute places the element, or is read by the layout; it is not the text's alignment.
bool IsForeignAlignment(WStringView declaration, const Tag& tag) {
    using enum TagKind;
    // A td's "valign:" is not held back and goes on to the parser.
    return (tag.Is(Table, Tr, Span, Td) && StartsWithNoCase(declaration, u"align:")) ||
           (tag.Is(Table, Tr, Span) && StartsWithNoCase(declaration, u"valign:"));
}

void ParseElementDeclarations(Attribute& style, WStringView declarations, const Tag& tag, int basefontSize) {
    for (WStringView declaration : SplitByChar(declarations, u';')) {
        const WStringView trimmed = Trim(declaration);
        const std::optional<int> size = tag.Is(TagKind::Font) ? ReadHtmlFontSize(trimmed, basefontSize) : std::nullopt;
        if (size)
            style.ParseDeclarations(FontSizeDeclaration(*size));
        else if (!IsForeignAlignment(trimmed, tag))
            style.ParseDeclarations(declaration);
    }
}

}  // namespace

void ElementStyle::ApplyRule(const Attribute* rule) {
    if (!rule)
        return;
    const TextDecoration decoration = rule->GetTextDecoration();
    // Once set, the flags stay set, even if a later rule gives neither property.
    colorGiven = colorGiven || rule->GetColor().IsSet();
    decorationGiven = decorationGiven || decoration == TextDecoration::Underline || decoration == TextDecoration::None;
    Edit(computed).Merge(rule, MergeScope::All);
}

void ElementStyle::ApplyDeclarations(WStringView declarations, const Tag& tag, int basefontSize) {
    const auto complete = [&](Attribute& style) {
        ParseElementDeclarations(style, declarations, tag, basefontSize);
        if (!style.GetIshyperlink())
            return;
        // Parsed alone, because `style` also holds inherited values and cannot tell what the
        // element itself asked for.
        const RefPtr<Attribute> own = CreateAttribute(declarations);
        if (!colorGiven && !own->GetColor().IsSet())
            style.SetColor(kHyperlinkBlue);
        if (!decorationGiven && own->GetTextDecoration() == TextDecoration::Unset)
            style.SetTextDecoration(TextDecoration::Underline);
    };

    // Noted before the edit, so that a shared record is completed once and both members still
    // point to the same one afterwards.
    const bool areOneRecord = computed == inheritable;
    complete(Edit(computed));
    if (areOneRecord)
        inheritable = computed;
    else
        complete(Edit(inheritable));
}

WString BasefontRule(WStringView declarations, int& basefontSize) {
    WString rule = u"font{";
    for (WStringView declaration : SplitByChar(declarations, u';')) {
        const std::optional<int> size = ReadHtmlFontSize(Trim(declaration), basefontSize);
        // Each size becomes the base of the next: from 3, "size:+1;size:+1" gives 4 and then 5, so
        // the rule ends with 18pt and the caller's size is 5.
        basefontSize = size.value_or(basefontSize);
        rule += size ? FontSizeDeclaration(*size) : ToLowerAscii(Trim(declaration));
        rule += u';';
    }
    return rule + u'}';
}

}  // namespace cssengine
