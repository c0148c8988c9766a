#pragma once

#include <optional>

#include "css/attribute.h"

namespace cssengine {

struct Declaration {
    WString name;   // In lower case.
    WString value;  // May be empty, when the text had only blanks there.
};

// Cuts "name:value" at its first colon, and cleans both of comments and outer white space.
std::optional<Declaration> SplitDeclaration(WStringView text);

// Marks the property as set, and hands the value to its parser. Does nothing for Unknown.
void ParseValue(Attribute& style, CssPropertyId id, WStringView value);

// The same for a "name:value" text.
void ParseDeclaration(Attribute& style, WStringView text);

}  // namespace cssengine
