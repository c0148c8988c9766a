#pragma once

#include "import/layout/grid/cell_breaks.h"
#include "import/layout/grid/table_grid.h"

// What the actions of one layout pass share.
class GtaContext {
public:
    // What is being filled: a flow, a table, or, outside a body, nothing.
    struct Current {
        layout::FlowGrid* flow = nullptr;
        layout::TableGrid* table = nullptr;
        // With the flow of a td.
        layout::CellBreaks* breaks = nullptr;
    };

    // Makes a grid the current one for as long as it lives.
    class Scope {
    public:
        Scope(GtaContext& context, Current inner) : context_(context), outer_(std::exchange(context.current_, inner)) {}
        Scope(const Scope&) = delete;
        ~Scope() { context_.current_ = outer_; }

    private:
        GtaContext& context_;
        Current outer_;
    };

    // The size of the page's source sets the budget of its grids.
    explicit GtaContext(uint64_t pageBytes) : budget(pageBytes) {}

    bool IsInBody() const { return current_.flow || current_.table; }
    layout::TableGrid* Table() const { return current_.table; }
    layout::CellBreaks* Breaks() const { return current_.breaks; }

    // Gives the node, or the grid that stands for it, the next row. Only in a body.
    void AddRowWithCell(RFNode& source, std::unique_ptr<layout::GtaGrid> nested = nullptr);
    // Notes that a table holds more than its columns, rows and cells.
    void NoteStray();

    // Counts all that was given a place, so that an action can tell whether its children were.
    void NotePlaced() { ++placedCount_; }
    size_t PlacedCount() const { return placedCount_; }

    // True when there is a table inside the node, which no single cell can show.
    bool HoldsTable(const RFNode& node);
    // The same for a node that HoldsOnlyText: a table was found inside it only if the node stood on the way to one.
    bool HoldsTableAmongTexts(const RFNode& node) { return !tableHolders_.empty() && tableHolders_.erase(&node); }

    layout::GridBudget budget;
    layout::StyleEditor styles;
    layout::StyleSizes sizes;
    // The table laid out last carries x:str.
    bool isTextTable = false;

private:
    Current current_;
    size_t placedCount_ = 0;
    // Spares the search at each step on the way down to a table that was found.
    layout::NodeSet tableHolders_;
};
