#pragma once

#include <string_view>

#include "base/names/attribute_id.h"

// True for the attributes that count as style declarations of their element, such as bgcolor.
bool IsPresentationalAttribute(std::string_view lowerCaseName);
// The same for an attribute whose name gave `id`. A name of the attribute table is answered by its id, which is
// faster than a search: every attribute of a page asks.
bool IsPresentationalAttribute(Attr id, std::string_view lowerCaseName);
