#pragma once

#include "css/attribute.h"
#include "css/cascade/tag.h"

namespace cssengine {

// Gives a new element's style what passes to it from its parent. Tables and the children of the body take little, and
// the inline content of a cell takes nearly everything.
void Inherit(Attribute& style, const Tag& tag, const Attribute& parentStyle, const Tag& parentTag);

}  // namespace cssengine
