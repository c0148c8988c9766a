#pragma once

#include <string_view>

// True for the attributes that count as style declarations of their element, such as bgcolor.
bool IsPresentationalAttribute(std::string_view lowerCaseName);
