#pragma once

#include <map>
#include <span>
#include <vector>

#include "host/book/sheet.h"
#include "host/drawing/shape.h"
#include "host/services/hyperlinks.h"

namespace host {

// A block of a sheet as a table of its own. Rows and columns count from the block's corner, and whatever reaches
// beyond the block is cut off.
class Excerpt {
public:
    // Neighbouring rows, or columns, that are alike.
    struct Lines {
        int first = 0;
        int count = 0;
        int size = 0;
        bool hidden = false;
    };

    struct Entry {
        const Cell& cell;
        int column;
        std::span<const TextRun> runs;
        // When the cell is the first of a merged area.
        int rowExtent = 0;
        int columnExtent = 0;
        // In twips, of the columns that the cell covers: what its text has to fit in.
        int width = 0;
    };

    struct PlacedPicture {
        const Picture* picture;
        ov::CellCorner from;
        ov::CellCorner to;
    };

    // From A1 to the last cell, merge, link or picture; nothing for an empty sheet.
    static std::optional<Area> UsedRange(const Sheet& sheet);

    // A page needs an element for every place, so blocks that are vast and nearly empty are refused with SaveError.
    // `emptyPlacesBefore` are those of the page's earlier blocks.
    Excerpt(const Sheet& sheet, const Area& area, int64_t emptyPlacesBefore = 0);

    // Of this block and the earlier ones.
    int64_t EmptyPlaces() const { return emptyPlaces_; }

    int RowCount() const { return area_.lastRow - area_.firstRow + 1; }
    int ColumnCount() const { return area_.lastColumn - area_.firstColumn + 1; }
    int DefaultRowHeight() const { return sheet_.Data().defaultRowHeight; }
    int DefaultColumnWidth() const { return sheet_.Data().standardWidth; }

    std::vector<Lines> Columns() const;
    Lines Row(int row) const;
    // Of a merged area only the first cell and the last, which holds its far borders.
    std::vector<Entry> CellsOf(int row) const;
    // The same into `entries`, which a pass over all rows keeps, and with it its room.
    void CellsOf(int row, std::vector<Entry>& entries) const;
    // Those whose first place holds no cell to carry the extents.
    std::vector<Area> MergesWithoutCell() const;
    // One with an address has no location: a place in another document is part of its address.
    std::vector<Link> Links() const;
    // Those that start in the block.
    std::vector<PlacedPicture> Pictures() const;

private:
    std::span<const Cell> StoredCells(int row) const;
    std::optional<Area> Clip(const Area& area) const;
    void AddMerge(const Area& merge);
    int64_t PlacesOfBlankCells() const;
    size_t PlaceOf(int row, int column) const { return static_cast<size_t>(row) * ColumnCount() + column; }
    int WidthOf(int column, int columnExtent) const;

    const Sheet& sheet_;
    Area area_;
    int64_t emptyPlaces_;
    // By the row and the column of their first place.
    std::map<std::pair<int, int>, Area> merges_;
    // By place: between the first and the last cell of a merged area.
    std::vector<bool> isCovered_;
    // Where in the sheet's stored rows the search for the next row starts.
    mutable size_t nextStoredRow_ = 0;
};

}  // namespace host
