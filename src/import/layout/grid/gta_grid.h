#pragma once

// The grid of one body, table, list or cell. It lists its cells as rectangles, so empty positions cost nothing.

#include <memory>

#include "import/layout/measures.h"

namespace layout {

inline constexpr uint32_t kSheetRows = 1 << 20;
inline constexpr uint32_t kSheetColumns = 1 << 14;

struct GtaGrid;

// The width that a cell asks of its column, if any, in less room than an optional Size: a table may have a million
// cells.
class AskedWidth {
public:
    AskedWidth() = default;
    AskedWidth(Size width) : value_(width.value), isPercent_(width.isPercent), isAsked_(true) {}
    AskedWidth(const std::optional<Size>& width)
        : value_(width.value_or(Size{}).value), isPercent_(width && width->isPercent), isAsked_(width.has_value()) {}

    explicit operator bool() const { return isAsked_; }
    Size operator*() const { return {value_, isPercent_}; }
    void reset() { *this = {}; }

private:
    int32_t value_ = kNoGridSize;
    bool isPercent_ = false;
    bool isAsked_ = false;
};

struct GtaCell : BodyCell {
    // What the cell asks of its row, in twips, and of its column.
    int32_t height = kNoGridSize;
    // The flag after it takes the room that the width leaves.
    [[no_unique_address]] AskedWidth width;
    bool fromNested = false;
    // A flat grid that takes the cell's place.
    std::unique_ptr<GtaGrid> nested;
};
static_assert(sizeof(GtaCell) <= 48);

struct GtaColumn {
    // The col element, if there is one.
    const HtmlNode* node = nullptr;
    Size width;
    uint32_t first = 0;
    uint32_t last = 0;
};

enum class GridKind {
    // Also a list.
    Table,
    // What a cell or list item holds.
    Content,
    Body,
};

struct GtaGrid {
    GridKind kind;
    uint32_t columnCount = 0;
    // For each row its tr, or null.
    std::vector<const HtmlNode*> rows;
    // They never overlap. Those with a nested grid stand in reading order.
    SegmentedList<GtaCell> cells;
    // From column 0 on, without gaps.
    std::vector<GtaColumn> columns;
};

}  // namespace layout
