/*
 * Turns the attributes of an element into a fixed array of texts, one for each style slot. A
 * lookup table built at compile time from pairs of attribute and slot takes an attribute id to its
 * slot in one step. The constructor fills the slots through it, and Overlay merges one set into
 * another; for both, an empty text means that the property is absent.
 */
#include "import/dom/style_properties.h"

#include "import/dom/html_node.h"

namespace {

struct SlotSource {
    Attr attribute;
    StyleSlot slot;
};

// Attributes may share a slot: Face fills FontFamily as well, and Align fills TextAlign. One that
// is not listed has no slot, and the constructor passes over it.
constexpr SlotSource kSlotSources[] = {
    {Attr::FontSize, StyleSlot::FontSize},
    {Attr::FontFamily, StyleSlot::FontFamily},
    {Attr::Face, StyleSlot::FontFamily},
    {Attr::Color, StyleSlot::Color},
    {Attr::FontWeight, StyleSlot::FontWeight},
    {Attr::FontStyle, StyleSlot::FontStyle},
    {Attr::TextDecoration, StyleSlot::TextDecoration},
    {Attr::TextUnderlineStyle, StyleSlot::TextUnderlineStyle},
    {Attr::MsoFontCharset, StyleSlot::MsoFontCharset},
    {Attr::MsoGenericFontFamily, StyleSlot::MsoGenericFontFamily},
    {Attr::MsoProtection, StyleSlot::MsoProtection},
    {Attr::MsoTextControl, StyleSlot::MsoTextControl},
    {Attr::MsoRotate, StyleSlot::MsoRotate},
    {Attr::MsoDiagonalUp, StyleSlot::MsoDiagonalUp},
    {Attr::MsoDiagonalDown, StyleSlot::MsoDiagonalDown},
    {Attr::MsoPattern, StyleSlot::MsoPattern},
    {Attr::MsoNumberFormat, StyleSlot::MsoNumberFormat},
    {Attr::MsoCharIndentCount, StyleSlot::MsoCharIndentCount},
    {Attr::MsoStyleParent, StyleSlot::MsoStyleParent},
    {Attr::MsoStyleName, StyleSlot::MsoStyleName},
    {Attr::TextAlign, StyleSlot::TextAlign},
    {Attr::Align, StyleSlot::TextAlign},
    {Attr::VerticalAlign, StyleSlot::VerticalAlign},
    {Attr::WhiteSpace, StyleSlot::WhiteSpace},
    {Attr::LayoutFlow, StyleSlot::LayoutFlow},
    {Attr::VmlLayoutFlow, StyleSlot::LayoutFlow},
    {Attr::BorderLeft, StyleSlot::BorderLeft},
    {Attr::BorderRight, StyleSlot::BorderRight},
    {Attr::BorderTop, StyleSlot::BorderTop},
    {Attr::BorderBottom, StyleSlot::BorderBottom},
    {Attr::Background, StyleSlot::Background},
    {Attr::BgColor, StyleSlot::Background},
    {Attr::Border, StyleSlot::Border},
    {Attr::BorderColor, StyleSlot::BorderColor},
    {Attr::Height, StyleSlot::Height},
    {Attr::Width, StyleSlot::Width},
    {Attr::RowSpan, StyleSlot::RowSpan},
    {Attr::ColSpan, StyleSlot::ColSpan},
    {Attr::Dir, StyleSlot::Dir},
};

constexpr auto kSlotOfAttribute = [] {
    // The array ends at the highest listed id, so StyleSlotOf has to check the bounds before it
    // reads.
    constexpr Attr kHighest = std::ranges::max(kSlotSources, {}, &SlotSource::attribute).attribute;
    std::array<StyleSlot, static_cast<size_t>(kHighest) + 1> slots{};
    // The zero value is FontSize, so an id that is not listed would pass for a font size if its
    // place stayed zeroed. Count marks it as having no slot.
    slots.fill(StyleSlot::Count);
    for (const SlotSource& source : kSlotSources)
        slots[static_cast<size_t>(source.attribute)] = source.slot;
    return slots;
}();

}  // namespace

std::optional<StyleSlot> StyleSlotOf(Attr id) {
    const auto index = static_cast<size_t>(id);
    if (index >= kSlotOfAttribute.size() || kSlotOfAttribute[index] == StyleSlot::Count)
        return std::nullopt;
    return kSlotOfAttribute[index];
}

StyleProperties::StyleProperties(const RFNode& node) {
    const auto* element = NodeCast<HtmlNode>(&node);
    if (!element)
        return;
    for (const HtmlAttr& attribute : element->AttributesWithSlots()) {
        if (const std::optional<StyleSlot> slot = StyleSlotOf(attribute.id))
            Set(*slot, attribute.value);
    }
}

void StyleProperties::Overlay(const StyleProperties& later) {
    // An overlay can replace a property but not clear it: a Color of "red" stays when the later
    // Color is empty, and becomes "blue" when that is "blue".
    for (size_t slot = 0; slot < texts_.size(); ++slot) {
        if (!later.texts_[slot].IsEmpty())
            texts_[slot] = later.texts_[slot];
    }
}
