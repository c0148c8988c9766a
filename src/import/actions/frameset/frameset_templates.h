#pragma once

#include "import/actions/frameset/sheet_files.h"
#include "import/transform/transformer.h"

// The pass that builds one document from the main page of a frameset and the files of its sheets.
// `files` must outlive it.
void BuildMultiShTemplates(TsfmConfig& config, SheetFiles& files);
