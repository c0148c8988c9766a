#pragma once

#include "import/dom/html_node.h"
#include "import/transform/transformer.h"

class StyleCollection;

// The elements whose attributes may format a cell.
bool TakesPresentationalAttributes(RFNodeID id);
// Gives the element a style-rule child with copies of its attributes, as the pass below does.
void AppendStyleRule(HtmlNode& element);

// The pass that gives each html element the collection of its style rules, and each text or table element a
// style-rule child with copies of its attributes. It works in place.
// The actions keep the collection being filled in `slot`, which must be null and outlive the pass.
void BuildFmtArrTemplates(TsfmConfig& config, StyleCollection*& slot);
