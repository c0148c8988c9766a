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

// Marks the declared property as set, and hands the value to the property's parser.
void ParseDeclaration(Attribute& style, WStringView text);

}  // namespace cssengine
