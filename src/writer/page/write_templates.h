#pragma once

#include "import/transform/transformer.h"

// The pass that turns a built document, in place, into the page that is written. Link records and picture records
// stand behind their table, so its cells are ready by the time they are placed.
void BuildHtmlWriteTemplates(TsfmConfig& config);
