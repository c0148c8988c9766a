// Blocks of cells on one sheet.
#pragma once

#include <optional>
#include <vector>

#include "ov/range.h"

namespace host {

inline constexpr int kRowCount = 1048576;
inline constexpr int kColumnCount = 16384;
inline constexpr BookLimits kLimits{.rowCount = kRowCount, .columnCount = kColumnCount};

struct Area {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    static Area OfCell(int row, int column) { return {row, column, row, column}; }

    // In order, and inside a sheet.
    bool IsValid() const {
        return 0 <= firstRow && firstRow <= lastRow && lastRow < kRowCount && 0 <= firstColumn &&
               firstColumn <= lastColumn && lastColumn < kColumnCount;
    }
    bool IsCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool Meets(const Area& other) const;
    // The smallest area that holds both.
    Area Including(const Area& other) const;

    bool operator==(const Area&) const = default;
};

// The cells that a filter's range names; nothing when they are not all on a sheet.
std::optional<Area> AreaOf(const RangeRef* range);
std::optional<std::vector<Area>> AreasOf(const RangeRef* ranges, int count);
std::optional<std::vector<Area>> AreasOf(RangeList* ranges);

RangeRef RangeOf(int sheet, const Area& area);

}  // namespace host
