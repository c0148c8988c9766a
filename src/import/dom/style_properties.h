#pragma once

#include <array>
#include <optional>

#include "base/names/attribute_id.h"
#include "import/dom/node.h"

enum class StyleSlot : uint8_t {
    FontSize,
    FontFamily,
    Color,
    FontWeight,
    FontStyle,
    TextDecoration,
    TextUnderlineStyle,
    MsoFontCharset,
    MsoGenericFontFamily,
    MsoProtection,
    MsoTextControl,
    MsoRotate,
    MsoDiagonalUp,
    MsoDiagonalDown,
    MsoPattern,
    MsoNumberFormat,
    MsoCharIndentCount,
    MsoStyleParent,
    MsoStyleName,
    TextAlign,
    VerticalAlign,
    WhiteSpace,
    LayoutFlow,
    BorderLeft,
    BorderRight,
    BorderTop,
    BorderBottom,
    Background,
    Border,
    BorderColor,
    Height,
    Width,
    RowSpan,
    ColSpan,
    Dir,
    Count,
};

// The slot that an attribute fills, if any.
std::optional<StyleSlot> StyleSlotOf(Attr id);

// The properties of one style as the page spells them. An absent one is empty.
class StyleProperties {
public:
    StyleProperties() = default;
    // From the attributes of an element; of two that fill one slot, the later wins.
    explicit StyleProperties(const RFNode& node);

    WStringView Get(StyleSlot slot) const { return texts_[static_cast<size_t>(slot)]; }
    void Set(StyleSlot slot, WsString text) { texts_[static_cast<size_t>(slot)] = std::move(text); }

    // Takes over every property that `later` has.
    void Overlay(const StyleProperties& later);

private:
    std::array<WsString, static_cast<size_t>(StyleSlot::Count)> texts_;
};
