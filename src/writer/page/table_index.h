#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "import/dom/html_node.h"

namespace writer {

// Finds the lines and cells of a finished table by number.
class TableIndex {
public:
    struct Place {
        int32_t row;
        int32_t column;
    };

    // Turns to the table; costs nothing when it is the one of the last call.
    void Select(const RFNode& table);
    // Turns to the table behind which a link record or a picture record stands; false when there is none.
    bool SelectTableOf(const RFNode& record);

    std::span<HtmlNode* const> Rows() const { return rows_; }
    std::span<HtmlNode* const> Columns() const { return columns_; }

    // The pixels from the start of the table to that of a line; hidden lines take none.
    int64_t TopOf(int32_t row);
    int64_t LeftOf(int32_t column);

    // Null when there is no such cell.
    HtmlNode* Cell(const RFNode& row, int32_t column);
    HtmlNode* Cell(Place place);

    // The place of the merged cell that covers this one; else the place itself.
    Place OwnerOf(Place place);

private:
    const RFNode* table_ = nullptr;
    std::vector<HtmlNode*> rows_;
    std::vector<HtmlNode*> columns_;
    // Filled as rows are asked for; most never are.
    std::unordered_map<const RFNode*, std::vector<HtmlNode*>> cellsOfRow_;
    // Of the lines as far as they have been asked for.
    std::vector<int64_t> tops_;
    std::vector<int64_t> lefts_;
};

}  // namespace writer
