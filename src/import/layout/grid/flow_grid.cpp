/*
 * Collects blocks in page order and turns them into a grid of one column with a row for each
 * block, then flattens the nested grids into it.
 */
#include "import/layout/grid/flow_grid.h"

#include "import/layout/grid/flatten_grid.h"
#include "import/layout/grid/loose_content.h"

namespace layout {

void FlowGrid::AddRowWithCell(RFNode& source, std::unique_ptr<GtaGrid> nested) {
    blocks_.push_back({&source, std::move(nested)});
}

std::vector<GtaColumn> FlowGrid::ColumnsOfSoleTable() const {
    if (blocks_.size() != 1 || !blocks_.front().nested)
        return {};
    return blocks_.front().nested->columns;
}

void FlowGrid::GatherLooseChildren(const NodeSet& placedElsewhere) {
    blocks_ = WithLooseContent(std::move(blocks_), container_, kind_, placedElsewhere);
}

std::unique_ptr<GtaGrid> FlowGrid::Finish() {
    auto grid = std::make_unique<GtaGrid>(GtaGrid{kind_, blocks_.empty() ? 0u : 1u});
    grid->rows.resize(blocks_.size());
    grid->cells.reserve(blocks_.size());
    // Taking the blocks out leaves the flow empty, so anything that asks about them must come
    // before.
    for (FlowBlock& block : std::exchange(blocks_, {})) {
        budget_.Earn();
        GtaCell cell{{.node = block.source, .row = static_cast<uint32_t>(grid->cells.size())}};
        cell.nested = std::move(block.nested);
        grid->cells.push_back(std::move(cell));
    }
    // A plain block followed by a nested grid of three rows ends as four rows, the nested ones at
    // 1 to 3.
    FlattenGrid(*grid, budget_);
    return grid;
}

}  // namespace layout
