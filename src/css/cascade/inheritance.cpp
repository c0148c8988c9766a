/*
 * Decides which of the parent's properties a new element starts with. Inherit picks one of three
 * paths by the two tags: nothing at all, a short fixed list copied property by property, or a
 * merge that leaves out a withheld set. The two helpers above it serve the second and the third
 * path.
 */
#include "css/cascade/inheritance.h"

namespace cssengine {
namespace {

using Id = CssPropertyId;

constexpr PropertySet kBorderSides = {
    Id::BorderTopStyle, Id::BorderRightStyle, Id::BorderBottomStyle, Id::BorderLeftStyle,
    Id::BorderTopColor, Id::BorderRightColor, Id::BorderBottomColor, Id::BorderLeftColor,
    Id::BorderTopWidth, Id::BorderRightWidth, Id::BorderBottomWidth, Id::BorderLeftWidth,
};

void InheritSelectively(Attribute& style, const Tag& tag, const Attribute& parentStyle, const Tag& parentTag) {
    const auto copy = [&](Id id, auto getter, auto setter) {
        if (parentStyle.IsSet(id))
            (style.*setter)((parentStyle.*getter)());
    };
    // A td comes here as the parent only of a lower-case table, so the cell keeps its own
    // alignment to itself; a th still passes its alignment on.
    if (!parentTag.Is(TagKind::Td)) {
        copy(Id::TextAlign, &Attribute::GetTextAlign, &Attribute::SetTextAlign);
        copy(Id::VerticalAlign, &Attribute::GetVerticalAlign, &Attribute::SetVerticalAlign);
    }
    copy(Id::BorderWidth, &Attribute::GetBorderWidth, &Attribute::SetBorderWidth);
    copy(Id::BorderStyle, &Attribute::GetBorderStyle, &Attribute::SetBorderStyle);
    copy(Id::BorderColor, &Attribute::GetBorderColor, &Attribute::SetBorderColor);
    if (!tag.Is(TagKind::Table)) {
        copy(Id::FontSize, &Attribute::GetFontSize, &Attribute::SetFontSize);
        copy(Id::Color, &Attribute::GetColor, &Attribute::SetColor);
        copy(Id::FontFamily, &Attribute::GetFontFamily, &Attribute::SetFontFamily);
    }
}

PropertySet WithheldProperties(const Tag& tag, const Tag& parentTag) {
    using enum TagKind;
    PropertySet withheld = tag.Is(Table) ? kBorderSides : PropertySet();
    if (parentTag.Is(Table, Td, Th))
        withheld.Add(Id::BackgroundColor);
    if (tag.Is(Table) || parentTag.Is(Table))
        withheld.Add(Id::TextAlign);
    if (parentTag.Is(Td, Th))
        withheld.Add(Id::VerticalAlign);
    return withheld;
}

}  // namespace

void Inherit(Attribute& style, const Tag& tag, const Attribute& parentStyle, const Tag& parentTag) {
    using enum TagKind;
    if (parentTag.Is(Vml))
        return;
    // Tested before the blockquote case, so "table" in a blockquote still takes the short list,
    // while "TABLE" there takes nothing.
    if (tag.isLowerCaseTable || parentTag.Is(Body)) {
        InheritSelectively(style, tag, parentStyle, parentTag);
    } else if (!tag.Is(Table) || !parentTag.Is(Blockquote)) {
        // For example, a span in a td merges with MergeScope::All and a div there with
        // MergeScope::Inherited; background-color and vertical-align are withheld from both.
        const bool takesAll = parentTag.Is(Td, Th, Sub, U, Sup, S) && tag.Is(Span, Sub, Sup, S, U);
        style.Merge(&parentStyle, takesAll ? MergeScope::All : MergeScope::Inherited,
                    WithheldProperties(tag, parentTag));
    }
}

}  // namespace cssengine
