#pragma once

class TsfmConfig;

// Fills `config` with the pass that turns a laid-out HTML document into a spreadsheet model: a new document whose
// only child is an SsBook.
void BuildSsTemplates(TsfmConfig& config);
