#pragma once

// The vocabulary of a document that is built to be written. Its attribute values stand exactly as they will in the
// page, quotation marks included: the serialiser adds none and escapes nothing.

#include "base/values/numbers.h"
#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"

namespace writer {

// The serialiser leaves out an element that has this attribute, with all that is in it.
inline constexpr Attr kHiddenMarker = Attr::Consumed;
// On a run: where it starts in the cell's text.
inline constexpr Attr kRunStart = Attr::Id;
// On a link record: the rows, and the columns, after the first.
inline constexpr Attr kLinkRowExtent = Attr::RowSpan;
inline constexpr Attr kLinkColumnExtent = Attr::ColSpan;

inline constexpr char16_t kStartFragment[] = u"StartFragment";
inline constexpr char16_t kEndFragment[] = u"EndFragment";

inline HtmlNode& AppendElement(RFNode& parent, RFNodeID id) {
    return parent.AppendNew<HtmlNode>(id);
}

inline HtmlNode* FindElement(const RFNode* parent, RFNodeID id) {
    return parent ? NodeCast<HtmlNode>(parent->FindChild(id)) : nullptr;
}

inline void SetNumber(HtmlNode& element, Attr id, int64_t value) {
    element.SetAttribute(id, IntegerToText(value));
}

inline int32_t GetNumber(const HtmlNode& element, Attr id, int32_t fallback = 0) {
    const HtmlAttr* attribute = element.GetAttribute(id);
    return attribute ? _wtoi(attribute->value) : fallback;
}

inline void Hide(HtmlNode& element) {
    element.SetAttribute(kHiddenMarker, {});
}

inline bool IsHidden(const HtmlNode& element) {
    return element.GetAttribute(kHiddenMarker) != nullptr;
}

}  // namespace writer
