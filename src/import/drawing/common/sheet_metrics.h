#pragma once

#include <algorithm>
#include <vector>

#include "ov/sheet.h"
#include "win32/com_ptr.h"

// Where the rows and columns of a host sheet lie, in twips from its corner; hidden ones take no room.
// Sizes are asked for once, and only as far down as somebody looks, so they must not change meanwhile.
class SheetMetrics {
public:
    // A row or a column, and the way into it.
    struct Place {
        int32_t index = 0;
        int32_t offset = 0;

        bool operator==(const Place&) const = default;
    };

    // How many rows and columns may have sizes of their own. All the others are alike, so one of them is measured.
    struct SizedLines {
        int32_t rows;
        int32_t columns;
    };

    explicit SheetMetrics(IKSheet& sheet, SizedLines sized = {INT32_MAX, INT32_MAX});

    // The room that the first `count` rows or columns take.
    int32_t SumRowHeights(int32_t count) { return Sum(rows_, count); }
    int32_t SumColumnWidths(int32_t count) { return Sum(columns_, count); }

    // A boundary belongs to the line after it. What lies beyond the sheet is at the far edge of its last line.
    Place FindRowAt(int32_t y) { return Find(rows_, y); }
    Place FindColumnAt(int32_t x) { return Find(columns_, x); }

private:
    struct Axis {
        bool (IKRowColState::*isHidden)(int);
        HRESULT (IKSheet::*getSize)(int, int*);
        size_t count;
        size_t sizedCount;
        std::vector<int64_t> starts{0};  // of the lines measured so far, and of the one after them
        int32_t lastVisibleSize = 0;

        size_t Measured() const { return starts.size() - 1; }
        bool IsComplete() const { return Measured() >= std::min(count, sizedCount + 1); }
        // Once the axis is complete, this is the size of every line that was not measured.
        int64_t LastSize() const { return Measured() > 0 ? starts.back() - starts.end()[-2] : 0; }
    };

    void MeasureNext(Axis& axis);
    int32_t Sum(Axis& axis, int32_t count);
    Place Find(Axis& axis, int32_t position);

    KComPtr<IKSheet> sheet_;
    KComPtr<IKRowColState> state_;
    Axis rows_;
    Axis columns_;
};
