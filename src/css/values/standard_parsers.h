#pragma once

#include "css/attribute.h"

// The parsers of those standard properties that set several values, or another property's. Each takes the trimmed value
// text and passes over what it cannot read.

namespace cssengine {

void ParseBackground(Attribute& style, WStringView value);
void ParseBackgroundColor(Attribute& style, WStringView value);
void ParseBackgroundPosition(Attribute& style, WStringView value);
void ParseBackgroundPositionX(Attribute& style, WStringView value);
void ParseBackgroundPositionY(Attribute& style, WStringView value);

void ParseFont(Attribute& style, WStringView value);
void ParseFontEmphasize(Attribute& style, WStringView value);
void ParseFontEmphasizeStyle(Attribute& style, WStringView value);
void ParseTextAutospace(Attribute& style, WStringView value);
void ParseTextUnderline(Attribute& style, WStringView value);
void ParseLanguage(Attribute& style, WStringView value);
void ParseNumberFormat(Attribute& style, WStringView value);

void ParseClip(Attribute& style, WStringView value);
void ParseCursor(Attribute& style, WStringView value);
void ParseHorizAlign(Attribute& style, WStringView value);
void ParseVertAlign(Attribute& style, WStringView value);
void ParseLayoutGrid(Attribute& style, WStringView value);
void ParseListStyle(Attribute& style, WStringView value);
void ParseMargin(Attribute& style, WStringView value);
void ParsePadding(Attribute& style, WStringView value);
void ParseSize(Attribute& style, WStringView value);
void ParseTabStops(Attribute& style, WStringView value);

}  // namespace cssengine
