#pragma once

#include <vector>

#include "ov/sheet.h"
#include "win32/com_ptr.h"

/// Where the rows and columns of a host sheet lie, in twips from its corner; hidden ones take no room.
/// Sizes are asked for once, and only as far down as somebody looks, so they must not change meanwhile.
class SheetMetrics {
public:
    /// A row or a column, and the way into it.
    struct Place {
        int32_t index = 0;
        int32_t offset = 0;
    };

    explicit SheetMetrics(IKSheet& sheet);

    /// The room that the first `count` rows or columns take.
    int32_t SumRowHeights(int32_t count) { return Sum(rows_, count); }
    int32_t SumColumnWidths(int32_t count) { return Sum(columns_, count); }

    /// A boundary belongs to the line after it. What lies beyond the sheet is at the far edge of its last line.
    Place FindRowAt(int32_t y) { return Find(rows_, y); }
    Place FindColumnAt(int32_t x) { return Find(columns_, x); }

private:
    struct Axis {
        bool (IKRowColState::*isHidden)(int);
        HRESULT (IKSheet::*getSize)(int, int*);
        size_t count;
        std::vector<int64_t> starts{0};  // of the lines measured so far, and of the one after them
        int32_t lastVisibleSize = 0;

        bool IsComplete() const { return starts.size() > count; }
    };

    void MeasureNext(Axis& axis);
    int32_t Sum(Axis& axis, int32_t count);
    Place Find(Axis& axis, int32_t position);

    KComPtr<IKSheet> sheet_;
    KComPtr<IKRowColState> state_;
    Axis rows_;
    Axis columns_;
};
