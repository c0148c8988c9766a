#pragma once

#include <algorithm>
#include <cstdint>

#include "frame/base/check.h"

namespace layout {

// A few bytes of markup can ask for billions of positions, each of which ends as a cell of the workbook. The budget
// lets the grids of a document grow only in step with its real content; overdrawing it throws E_OUTOFMEMORY.
class GridBudget {
public:
    // For each cell or line that the page spells out.
    void Earn() { limit_ = std::min(limit_ + kPositionsPerCell, kHighestLimit); }

    // Positions that spans and repeated rows take, and nodes that are copied.
    void Reserve(uint64_t count) { Spend(reserved_, count, limit_); }
    // Cells that move from a nested grid into the one around it.
    void Move(uint64_t count) { Spend(moved_, count, limit_ * kMovesPerPosition); }
    // Positions that the cells of a body cover in the end.
    void Cover(uint64_t count) { Spend(covered_, count, limit_); }

private:
    static constexpr uint64_t kFreePositions = 3'000'000;
    static constexpr uint64_t kPositionsPerCell = 8;
    static constexpr uint64_t kMovesPerPosition = 16;
    // Keeps row and column numbers within 32 bits.
    static constexpr uint64_t kHighestLimit = 1 << 30;

    static void Spend(uint64_t& spent, uint64_t count, uint64_t limit) {
        spent += count;
        CheckOrThrow(spent <= limit, E_OUTOFMEMORY);
    }

    uint64_t limit_ = kFreePositions;
    uint64_t reserved_ = 0;
    uint64_t moved_ = 0;
    uint64_t covered_ = 0;
};

}  // namespace layout
