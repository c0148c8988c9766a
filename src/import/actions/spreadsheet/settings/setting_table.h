#pragma once

// The settings of an XML island are child elements, each of which changes one field of a record. A table pairs the
// element with one of the readers below: {Xl::Zoom, Number<&SsShWinInfo::zoom>}.

#include "base/values/numbers.h"
#include "import/dom/text_node.h"
#include "import/model/text_table.h"

namespace spreadsheet {

template <class Target>
struct Setting {
    RFNodeID element;
    // `text` is null for an element without any.
    void (*read)(Target& target, const WsString* text);
};

// Reads the children in page order, so the last of two like settings wins.
template <class Target, size_t kCount>
void ApplySettings(const RFNode& parent, Target& target, const Setting<Target> (&settings)[kCount]) {
    for (const RFNode& child : parent.Children()) {
        for (const Setting<Target>& setting : settings) {
            if (setting.element == child.Id())
                setting.read(target, GetNodeText(&child));
        }
    }
}

// The element acts by being there.
template <auto kField, auto kValue, class Target>
void Flag(Target& target, const WsString* /*text*/) {
    target.*kField = kValue;
}

// The same for an element that must have a text.
template <auto kField, auto kValue, class Target>
void Implies(Target& target, const WsString* text) {
    if (text)
        target.*kField = kValue;
}

// A field narrower than 32 bits keeps the number's low bits.
template <auto kField, class Target>
void Number(Target& target, const WsString* text) {
    if (text)
        target.*kField = static_cast<std::remove_reference_t<decltype(target.*kField)>>(_wtoi(*text));
}

// A number that the page counts from 1 and the record from 0.
template <auto kField, class Target>
void Ordinal(Target& target, const WsString* text) {
    if (text)
        target.*kField = SaturatingSubtract(_wtoi(*text), 1);
}

template <auto kField, class Target>
void Text(Target& target, const WsString* text) {
    if (text)
        target.*kField = *text;
}

// The text "True" gives `kWhenTrue`, and anything else its opposite.
template <auto kField, bool kWhenTrue = true, class Target>
void Truth(Target& target, const WsString* text) {
    target.*kField = (text && EqualsNoCase(*text, u"True")) == kWhenTrue;
}

// A keyword in any case.
template <auto kField, const auto& kKeywords, auto kOtherwise, class Target>
void Keyword(Target& target, const WsString* text) {
    if (text)
        target.*kField = LookupTextNoCase(kKeywords, *text).value_or(kOtherwise);
}

// A keyword exactly as the table spells it; any other text changes nothing.
template <auto kField, const auto& kKeywords, class Target>
void ExactKeyword(Target& target, const WsString* text) {
    if (text)
        target.*kField = LookupText(kKeywords, *text).value_or(target.*kField);
}

}  // namespace spreadsheet
