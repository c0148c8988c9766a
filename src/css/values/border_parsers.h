#pragma once

#include "css/attribute.h"

// The parsers of the border shorthands: a width, a style and a colour, in any order.

namespace cssengine {

void ParseBorderOn(Attribute& style, BorderSide side, WStringView value);
void ParseAltBorderOn(Attribute& style, BorderSide side, WStringView value);

template <BorderSide side>
void ParseBorderSide(Attribute& style, WStringView value) {
    ParseBorderOn(style, side, value);
}

template <BorderSide side>
void ParseAltBorderSide(Attribute& style, WStringView value) {
    ParseAltBorderOn(style, side, value);
}

// All sides. Of the values that are a single word only "1" counts, as a table's border attribute gives it.
void ParseBorder(Attribute& style, WStringView value);

// One aspect of all sides.
void ParseBorderColor(Attribute& style, WStringView value);
void ParseAltBorderColor(Attribute& style, WStringView value);
void ParseAltBorderWidth(Attribute& style, WStringView value);
void ParseBorderSource(Attribute& style, WStringView value);

}  // namespace cssengine
