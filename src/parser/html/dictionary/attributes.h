#pragma once

#include <string_view>

#include "parser/html/dictionary/versions.h"

namespace html {

// The kind of an attribute's value, which says how it is checked.
enum class ValueChecker : uint8_t {
    None,
    Align,
    Color,
    Id,
    Keyword,
    Lang,
    Length,
    Name,
    Number,
    Script,
    Target,
    Url,
    Valign,
};

// What the parser knows of an attribute.
struct Attribute {
    std::string_view name;
    HtmlVersions versions;
    ValueChecker checker;
};

// Null for an unknown name.
const Attribute* LookupAttribute(std::string_view lowerCaseName);

inline bool IsUrlAttribute(const Attribute* attribute) {
    return attribute && attribute->checker == ValueChecker::Url;
}

}  // namespace html
