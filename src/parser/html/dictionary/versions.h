#pragma once

#include <cstdint>

// The versions of HTML, as bits: those that have an element or an attribute, or those that a page could be.
using HtmlVersions = uint32_t;

namespace html::version {

inline constexpr HtmlVersions kUnknown = 0;
inline constexpr HtmlVersions kHtml20 = 0x001;
inline constexpr HtmlVersions kHtml32 = 0x002;
inline constexpr HtmlVersions kStrict = 0x004;
inline constexpr HtmlVersions kTransitional = 0x008;
inline constexpr HtmlVersions kFrameset = 0x010;
inline constexpr HtmlVersions kXmlOnly = 0x020;
inline constexpr HtmlVersions kProprietary1 = 0x040;
inline constexpr HtmlVersions kProprietary2 = 0x080;
inline constexpr HtmlVersions kProprietary3 = 0x100;
inline constexpr HtmlVersions kXhtml11 = 0x400;
inline constexpr HtmlVersions kXhtmlBasic = 0x800;

inline constexpr HtmlVersions kHtml4 = kStrict | kTransitional | kFrameset;
inline constexpr HtmlVersions kSinceHtml32 = kHtml32 | kHtml4;
inline constexpr HtmlVersions kEveryHtml = kHtml20 | kSinceHtml32;
inline constexpr HtmlVersions kLoose = kEveryHtml & ~kStrict;
inline constexpr HtmlVersions kEvery = kEveryHtml | kXhtml11 | kXhtmlBasic;
inline constexpr HtmlVersions kProprietary = kProprietary1 | kProprietary2 | kProprietary3;

}  // namespace html::version
