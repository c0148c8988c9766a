#pragma once

#include "css/attribute.h"

// The parsers of those mso- properties that set several values, or that depend on the value before.

namespace cssengine {

void ParseAltPadding(Attribute& style, WStringView value);
void ParseColumns(Attribute& style, WStringView value);
void ParsePaperSource(Attribute& style, WStringView value);
void ParsePattern(Attribute& style, WStringView value);
void ParseProtection(Attribute& style, WStringView value);

}  // namespace cssengine
