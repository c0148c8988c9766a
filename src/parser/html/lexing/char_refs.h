#pragma once

#include "parser/html/lexing/stream_in.h"

namespace html {

enum class CharRefPlace { Text, PreformattedText, AttributeValue };

// The input stands at an '&'. Appends the character that the reference there stands for, or else the text as written.
void ReadCharRef(StreamIn& input, CharRefPlace place, const Settings& settings, std::string& out);

}  // namespace html
