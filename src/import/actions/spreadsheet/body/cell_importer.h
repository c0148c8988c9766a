#pragma once

#include <optional>
#include <unordered_map>

#include "import/actions/spreadsheet/body/cell_text.h"
#include "import/dom/body_grid.h"
#include "nvo/number_format.h"

namespace spreadsheet {

inline bool IsTableCell(const RFNode& node) {
    return node.Id() == Html::Td || node.Id() == Html::Th;
}

// Makes the cells of a sheet, with their values, formats and merged ranges, from the areas of a body's grid.
class CellImporter {
public:
    CellImporter(const BodyGrid& grid, SsBook& book, SsSheet& sheet) : grid_(grid), book_(book), sheet_(sheet) {}

    // For an area with a node. Answers its first cell.
    const SsCell& ImportCell(const BodyCell& area);

    // A hole in a row looks like the cell before it.
    void ImportPlaceholder(const BodyCell& area);

private:
    void ImportCellContent(SsCell& cell, RFNode& node);
    void AddMergedRange(const SsCell& owner, const BodyCell& area, SsXfIndex format);
    bool HasClassOfItsOwn(const SsCell& cell) const;
    void RecogniseValueByFormat(SsCell& cell);
    std::optional<ov::NumberCategory> CategoryOf(const SsXf& format);

    const BodyGrid& grid_;
    SsBook& book_;
    SsSheet& sheet_;
    NodeFormats formats_{book_};
    CellText text_{formats_};
    std::unordered_map<SsXfIndex, std::optional<ov::NumberCategory>> categories_;
};

}  // namespace spreadsheet
