#pragma once

#include "import/dom/html_elements.h"
#include "import/layout/grid/grid_budget.h"
#include "import/layout/grid/gta_grid.h"
#include "import/layout/style_editor.h"

namespace layout {

// Where the breaks stand among the children of a cell.
enum class BreakLayout { None, Leading, Trailing, Between };

// The line breaks of one td that become rows of the sheet.
class CellBreaks {
public:
    explicit CellBreaks(HtmlTD& cell) : cell_(cell) {}

    // Counts the break if it belongs to this cell and ends a line. Breaks must come in page order.
    void Note(HtmlNode& br);
    bool IsEmpty() const { return breaks_.empty(); }

    // The grid that takes the place of the cell: a copy of the cell for each line, or one copy when the breaks only
    // lead or trail. The copies become children of the cell.
    std::unique_ptr<GtaGrid> SplitCellByBreaks(const GtaCell& placed, StyleEditor& styles, GridBudget& budget);

private:
    HtmlTD& cell_;
    std::optional<BreakLayout> layout_;
    std::vector<HtmlNode*> breaks_;
};

}  // namespace layout
