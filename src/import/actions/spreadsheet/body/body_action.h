#pragma once

#include "import/actions/spreadsheet/body/cell_links.h"
#include "import/transform/transformer.h"

// body: turns the laid-out body into the cells, rows, columns, links and drawings of its sheet.
class KActionSsBody final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

    spreadsheet::DefinedNames names_;
};
