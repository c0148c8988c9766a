#pragma once

#include "import/layout/gta_context.h"
#include "import/transform/transformer.h"

// The pass that lays each body out on a grid (see BodyGrid). It works in place: it moves borders, alignment and widths
// onto the cells, adds copies for the lines of a cell, and removes comments and what stands in for drawings.
// The context must outlive the pass. A page that asks for a grid out of all proportion throws E_OUTOFMEMORY.
void BuildGtaTemplates(TsfmConfig& config, GtaContext& context);
