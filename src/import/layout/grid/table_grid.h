#pragma once

#include "import/dom/html_elements.h"
#include "import/layout/grid/flow_grid.h"
#include "import/layout/style_editor.h"

namespace layout {

// The grid of a table while its rows are read.
class TableGrid {
public:
    TableGrid(HtmlNode& table, GridBudget& budget);

    const HtmlNode& Table() const { return table_; }
    Alignment AlignmentOfRow() const { return row_.alignment; }
    bool IsInRow() const { return row_.isOpen; }
    // Where the search for the next cell's position starts.
    uint32_t NextColumn() const { return row_.nextColumn; }

    void AddColumn(const HtmlNode& col);
    // Only between rows.
    void AddCaption(HtmlNode& caption);

    // `tr` is null for cells that stand in the table without one. Ends the row before.
    void BeginRow(const HtmlNode* tr);
    // Puts the cell at the first free position of the row. `width` is the cell's BoxWidth, `cssHeight` the height of
    // its style and `height` its "height" attribute, if any. The result lasts until the table changes again.
    GtaCell& PlaceCell(HtmlTD& cell, const std::optional<Size>& width, const cssengine::Length& cssHeight,
                       const HtmlAttr* height);
    // Fills the holes of the row with placeholders.
    void EndRow();

    // For what stands in the table but in none of its cells.
    FlowGrid& Strays();
    // The grid of those, when any of them shows.
    std::unique_ptr<GtaGrid> FinishStrays();

    // Stretches the caption, draws the table's edges and flattens.
    std::unique_ptr<GtaGrid> Finish(StyleEditor& styles);

private:
    // What a tr tells its rows.
    struct RowDescription {
        const HtmlNode* tr = nullptr;
        int32_t repeatCount = 1;
        Alignment alignment;
        RowHeight height;
    };

    struct OpenRow {
        bool isOpen = false;
        // A tr that stands for several rows has its cells in the last.
        uint32_t first = 0;
        uint32_t last = 0;
        uint32_t nextColumn = 0;
        Alignment alignment;
        RowHeight height;
    };

    // The rows above these numbers are taken by a cell, and lie within a span, ignored or not.
    struct ColumnUse {
        uint32_t takenUntil = 0;
        uint32_t reservedUntil = 0;
    };

    bool IsTaken(uint32_t column, uint32_t row) const { return column < use_.size() && use_[column].takenUntil > row; }
    void EnsureRows(uint32_t count);
    void AskForSizes(GtaCell& cell, const HtmlTD& td, const std::optional<Size>& width,
                     const cssengine::Length& cssHeight, const HtmlAttr* height) const;
    void StretchCaptionRow();
    // The sides of the cell that lie on the table's edge.
    Sides EdgesOf(const GtaCell& cell) const;
    void ApplyTableEdgeBorders(const GtaCell& cell, Sides onEdge, StyleEditor& styles) const;

    HtmlNode& table_;
    GridBudget& budget_;
    GtaGrid grid_{GridKind::Table};
    // For each row that a tr or caption has had, the column behind its last cell. Spans can reach further down.
    std::vector<uint32_t> rowEnds_;
    OpenRow row_;
    // Of the last tr, which the next mostly repeats.
    RowDescription lastTr_;
    std::vector<ColumnUse> use_;
    std::unique_ptr<FlowGrid> strays_;
};

}  // namespace layout
