/*
 * Builds the tables of keywords, property names and colours from the .def files and searches them.
 * Each map is a local static, made at its first use and kept from then on. LookupColor asks
 * several sources in turn, and the first that knows the text decides the kind of colour.
 */
#include "css/vocabulary/vocabulary.h"

#include "base/values/color_code.h"

namespace cssengine {

// clang-format off
#define CSS_KEYWORDS(Enum)                       \
    const KeywordMap& KeywordsOf(Enum) {         \
        using Family [[maybe_unused]] = Enum;    \
        static const KeywordMap keywords{
#define CSS_KEYWORD(Name, value, text) {Family::Name, u"" text},
#define CSS_SYNONYM(Name, text) {Family::Name, u"" text},
// A code without a word gets no row, so no text can lead to it.
#define CSS_CODE(Name, value)
#define CSS_KEYWORDS_END                         \
        };                                       \
        return keywords;                         \
    }
// clang-format on
#include "css/vocabulary/keywords.def"

}  // namespace cssengine

namespace {

constexpr KeywordRow kPropertyNames[] = {
#define CSS_PROPERTY(Name, text, setter, merge, parser) {CssPropertyId::Name, u"" text},
#define CSS_ALIAS(Name, text) {CssPropertyId::Name, u"" text},
#include "css/vocabulary/properties.def"
};

constexpr COLORREF FromWebOrder(uint32_t rgb) {
    // Swaps red and blue: 0x112233 becomes 0x332211.
    return rgb >> 16 | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

constexpr KeywordRow kNamedColors[] = {
#define CSS_COLOR(name, rgb) {FromWebOrder(rgb), u"" name},
#include "css/vocabulary/named_colors.def"
};

constexpr size_t kLongestColorCode = 260;

}  // namespace

CssPropertyId CssVocabulary::FindPropertyId(WStringView name) {
    static const KeywordMap properties(kPropertyNames);
    return properties.FindIdNoCase(name, CssPropertyId::Unknown);
}

COLORREF CssVocabulary::FindNamedColor(WStringView name) {
    static const KeywordMap colors(kNamedColors);
    return colors.FindIdNoCase(name, kNotAColor);
}

cssengine::Color CssVocabulary::LookupColor(WStringView text) {
    using cssengine::SystemColor;
    // These keywords stand for a kind alone, so the value stays 0.
    if (const CssColorKind kind = Find<CssColorKind>(text); kind != CssColorKind::Unset)
        return {kind};
    if (const COLORREF named = FindNamedColor(text); named != kNotAColor)
        return {CssColorKind::Rgb, named};
    if (const SystemColor index = Find<SystemColor>(text); index != SystemColor::Unset)
        return {CssColorKind::System, static_cast<uint32_t>(index)};
    // A longer text is not parsed at all and ends as an unset colour, like any unreadable one.
    const COLORREF code = text.size() <= kLongestColorCode ? ParseColorCode(text) : kNotAColor;
    return code != kNotAColor ? cssengine::Color{CssColorKind::Rgb, code} : cssengine::Color{};
}
