#pragma once

#include "import/transform/transformer.h"

// The last pass for the presentation application, which takes tables as they are. It works in place.
void BuildMavTblTemplates(TsfmConfig& config);
