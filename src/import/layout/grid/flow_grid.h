#pragma once

#include "import/layout/grid/grid_budget.h"
#include "import/layout/grid/gta_grid.h"
#include "import/layout/node_classes.h"

namespace layout {

// One row of a FlowGrid.
struct FlowBlock {
    // The node of the page that the row stands for. It is the row's cell unless there is a nested grid.
    RFNode* source;
    std::unique_ptr<GtaGrid> nested;
};

// The grid of a body, list, list item or cell while it is read: blocks, one below the other, in page order.
class FlowGrid {
public:
    FlowGrid(GridKind kind, RFNode& container, GridBudget& budget)
        : kind_(kind), container_(container), budget_(budget) {}

    RFNode& Container() const { return container_; }
    bool IsEmpty() const { return blocks_.empty(); }

    void AddRowWithCell(RFNode& source, std::unique_ptr<GtaGrid> nested = nullptr);

    // The column records of a table that is the only block; none otherwise.
    std::vector<GtaColumn> ColumnsOfSoleTable() const;

    // Gives rows to the content that no block has taken and that is not `placedElsewhere`.
    void GatherLooseChildren(const NodeSet& placedElsewhere = {});

    // The flat grid.
    std::unique_ptr<GtaGrid> Finish();

private:
    GridKind kind_;
    RFNode& container_;
    GridBudget& budget_;
    std::vector<FlowBlock> blocks_;
};

}  // namespace layout
