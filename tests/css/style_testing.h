/*
 * Shared helpers for the style tests: expected values, readable failure output, and a short way to
 * get the style of an element. StyleOf opens a path of elements on an engine, takes the innermost
 * style and closes them again, so one engine can serve several queries.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "css/css_parser.h"

namespace cssengine {

using Id = CssPropertyId;
using Unit = units_type;

// Red sits in the lowest byte and blue in the highest of the three.
inline constexpr Color kRed{CssColorKind::Rgb, 0x0000FF};
inline constexpr Color kGreen{CssColorKind::Rgb, 0x008000};
inline constexpr Color kBlue{CssColorKind::Rgb, 0xFF0000};
inline constexpr Color kWindowText{CssColorKind::System, 8};

// Works for any measure whose kind has a Length member; the kind's type is taken from the measure
// itself.
template <class Type = Length>
constexpr Type Points(float number) {
    return {decltype(Type::kind)::Length, Unit::Pt, number};
}

// GoogleTest finds PrintTo by the argument's namespace, so these overloads must stay in cssengine.
template <class Kind>
void PrintTo(const Measure<Kind>& measure, std::ostream* out) {
    *out << "{kind " << static_cast<int>(measure.kind) << ", unit " << static_cast<int>(measure.unit) << ", "
         << measure.number << "}";
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "{kind " << static_cast<int>(color.kind) << ", 0x" << std::hex << color.value << std::dec << "}";
}

struct Element {
    WString tag;
    WString classes{};
    WString id{};
    // The default initialisers let a test write just {u"p"}.
    WString declarations{};
};

// Leaves the element open; the caller must pop it.
inline void Open(CSSParser& engine, const Element& element) {
    engine.PushElement(element.tag);
    engine.SetElementAttributes(element.classes, element.id, element.declarations);
}

// The style of the last of some nested elements, which are all closed again.
inline RefPtr<Attribute> StyleOf(CSSParser& engine, const std::vector<Element>& path) {
    for (const Element& element : path)
        Open(engine, element);
    // Must be read before the pops, which change the current element.
    RefPtr<Attribute> style = engine.GetCurrentStyle();
    for (size_t count = path.size(); count > 0; --count)
        engine.PopElement();
    return style;
}

inline RefPtr<Attribute> StyleOf(WStringView sheet, const std::vector<Element>& path) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    engine->ParseStyleSheet(sheet);
    // The engine dies on return, yet callers go on reading the style through its RefPtr.
    return StyleOf(*engine, path);
}

}  // namespace cssengine
