#pragma once

#include <algorithm>
#include <cstdint>

#include "base/check.h"

namespace layout {

// A few bytes of markup can ask for billions of positions, each of which ends as a cell of the workbook. The budget
// lets the grids of a document grow only in step with its real content; overdrawing it throws E_OUTOFMEMORY.
class GridBudget {
public:
    explicit GridBudget(uint64_t pageBytes) {
        const uint64_t extraBytes = std::clamp(pageBytes, kSmallPage, kLargePage) - kSmallPage;
        recordLimit_ += extraBytes;
        areaLimit_ += extraBytes * kPositionsPerByte;
    }

    // For each cell or line that the page spells out.
    void Earn() {
        recordLimit_ = std::min(recordLimit_ + kPositionsPerCell, kHighestLimit);
        areaLimit_ = std::min(areaLimit_ + kPositionsPerCell, kHighestLimit);
    }

    // Rows, placeholders and copied nodes, which take memory at once.
    void Reserve(uint64_t count) { Spend(reserved_, count, recordLimit_); }
    // Positions that a cell spans in its own table.
    void Span(uint64_t count) { Spend(spanned_, count, areaLimit_); }
    // Cells that move from a nested grid into the one around it.
    void Move(uint64_t count) { Spend(moved_, count, recordLimit_ * kMovesPerRecord); }
    // Positions that the cells of a body cover in the end.
    void Cover(uint64_t count) { Spend(covered_, count, areaLimit_); }

private:
    // A position takes about 100 bytes of the workbook. A small page has these to spend and stays well under a
    // gigabyte. Each further byte adds to them, up to a large page; from there on only cells do.
    static constexpr uint64_t kFreePositions = 3'000'000;
    static constexpr uint64_t kSmallPage = 1 << 20;
    static constexpr uint64_t kLargePage = 3 << 20;
    static constexpr uint64_t kPositionsPerByte = 16;
    static constexpr uint64_t kPositionsPerCell = 8;
    static constexpr uint64_t kMovesPerRecord = 16;
    // Keeps row and column numbers within 32 bits.
    static constexpr uint64_t kHighestLimit = 1 << 30;

    static void Spend(uint64_t& spent, uint64_t count, uint64_t limit) {
        spent += count;
        CheckOrThrow(spent <= limit, E_OUTOFMEMORY);
    }

    uint64_t recordLimit_ = kFreePositions;
    uint64_t areaLimit_ = kFreePositions;
    uint64_t reserved_ = 0;
    uint64_t spanned_ = 0;
    uint64_t moved_ = 0;
    uint64_t covered_ = 0;
};

}  // namespace layout
