#pragma once

#include <memory>

#include "parser/sax.h"

// Throws E_UNEXPECTED for a number that is no kind.
std::unique_ptr<ISaxParser> CreateSaxParser(ParserKind kind);
