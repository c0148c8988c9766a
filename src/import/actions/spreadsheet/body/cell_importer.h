#pragma once

#include <optional>
#include <unordered_map>

#include "import/actions/spreadsheet/body/cell_text.h"
#include "import/cells/shown_text.h"
#include "import/dom/body_grid.h"
#include "nvo/number_format.h"

namespace spreadsheet {

inline bool IsTableCell(const RFNode& node) {
    return node.Id() == Html::Td || node.Id() == Html::Th;
}

// The format without the left or the right edge, for the columns of a box that text runs over.
SsXfIndex WithoutVerticalEdges(SsBook& book, SsXfIndex format, bool left, bool right);

// Makes the cells of a sheet, with their values, formats and merged ranges, from the areas of a body's grid.
class CellImporter {
public:
    CellImporter(const BodyGrid& grid, SsBook& book, SsSheet& sheet);

    // For an area with a node. Answers its first cell.
    const SsCell& ImportCell(const BodyCell& area);

    // Whether the last cell is a table cell of an Excel page with an autofilter attribute, which only such cells
    // have any use for.
    bool LastCellNamesAutoFilter() const { return namesAutoFilter_; }

    // A hole in a row looks like the cell before it, or like the box of the text that runs over it.
    void ImportPlaceholder(const BodyCell& area);

private:
    // The box of a cell whose text runs over the empty cells to its right.
    struct Box {
        int32_t row = -1;
        int32_t firstColumn = 0;
        int32_t lastColumn = -1;
        SsXfIndex format = kSsNoXf;

        bool Holds(int32_t atRow, int32_t column) const {
            return atRow == row && column > firstColumn && column <= lastColumn;
        }
    };

    void OpenBox(SsCell& cell, const BodyCell& area);
    SsXfIndex WithoutVerticalEdges(SsXfIndex format, bool left, bool right);

    void ImportCellContent(SsCell& cell, RFNode& node);
    void AddMergedRange(const SsCell& owner, const BodyCell& area, SsXfIndex format);
    bool HasClassOfItsOwn(const SsCell& cell) const;
    void RecogniseValueByFormat(SsCell& cell, const RFNode& node);
    shown_text::DisplayedSeparators SeparatorsOf(const RFNode& cell);
    std::optional<ov::NumberCategory> CategoryOf(const SsXf& format);

    const BodyGrid& grid_;
    SsBook& book_;
    SsSheet& sheet_;
    NodeFormats formats_{book_};
    CellText text_{formats_};
    std::unordered_map<SsXfIndex, std::optional<ov::NumberCategory>> categories_;
    Box box_;
    bool namesAutoFilter_ = false;
    // No cell of the body declares its value: each shows its text alone, which its number format reads back.
    bool showsTextAlone_ = false;
    shown_text::ShownTextReader shownText_;
    // Those of the table of the last cell that was read back.
    const RFNode* separatorsTable_ = nullptr;
    shown_text::DisplayedSeparators separators_;
};

}  // namespace spreadsheet
