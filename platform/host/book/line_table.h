#pragma once

#include <vector>

#include "ov/importer.h"

namespace host {

// In twips; a larger row or column is cut to this.
inline constexpr int kLargestLineSize = 0xFFFF;

// Neighbouring rows, or columns, that have the same record.
struct LineRun {
    int first = 0;
    int last = 0;
    RowColInfo info;
};

// The records of a sheet's rows, or of its columns.
class LineTable {
public:
    // In order; they never overlap.
    const std::vector<LineRun>& Runs() const { return runs_; }
    // Null for a line without a record.
    const RowColInfo* Find(int index) const;
    // The room that the lines before this one take. Those without a record have the usual size.
    int64_t StartOf(int index, int usualSize) const;

    void Set(int first, int last, const RowColInfo& info);

private:
    struct Total {
        int lines = 0;
        int64_t size = 0;
    };

    void Overwrite(const LineRun& run);

    std::vector<LineRun> runs_;
    // Of the runs before each run, as far as StartOf has needed them since the last change.
    mutable std::vector<Total> totals_;
};

}  // namespace host
