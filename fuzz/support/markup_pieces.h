#pragma once

#include <string>
#include <string_view>

// Random bytes seldom make a table: each byte from 0x80 on stands for a piece of markup, and the others for themselves.
std::string PageOf(std::string_view input);
