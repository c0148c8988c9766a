// Ranges of cells, and lists of them.
#pragma once

#include <cstdint>

#include "win32/unknown.h"

struct ExecToken;

// The size of a book's sheets.
struct BookLimits {
    int32_t rowCount = 0;
    int32_t columnCount = 0;
    int32_t reserved[2] = {};
    int32_t gridKind = 0;  // ranges can be combined only when this agrees
};

namespace ov {

inline constexpr int32_t kMaxSheetCount = 0x10000;

struct CellPosition {
    int32_t row = 0;
    int32_t column = 0;
};

enum class RangeKind { Invalid, WholeSheet, WholeRows, WholeColumns, Area, SingleCell };

}  // namespace ov

// A block of cells on a run of sheets. The pair (kWholeFirst, kWholeLast) stands for all of a dimension.
// The application only reads the fields; the operations are the filter's, and those that check throw.
struct RangeRef {
    static constexpr int32_t kWholeFirst = -1;
    static constexpr int32_t kWholeLast = -2;

    const BookLimits* limits = nullptr;
    int32_t firstSheet = kWholeFirst;
    int32_t lastSheet = kWholeLast;
    int32_t firstRow = kWholeFirst;
    int32_t lastRow = kWholeLast;
    int32_t firstColumn = kWholeFirst;
    int32_t lastColumn = kWholeLast;

    bool IsValid() const;
    bool IsSingleCell() const;
    bool Contains(int row, int column) const;
    ov::RangeKind Classify() const;
    RangeRef Union(const RangeRef& other) const;

    void SetSheet(int sheet);
    void SetSheets(int first, int last);
    void SetRows(int first, int last);
    void SetColumns(int first, int last);
    void SetCell(int sheet, int row, int column);
    void SetWholeRows(int sheet1, int sheet2, int row1, int row2);
    void SetWholeColumns(int sheet1, int sheet2, int column1, int column2);
    void FromToken(const ExecToken* token);
};

// Made by _ovcore_CreateObject.
struct RangeList : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("078D596F-B1D5-41E9-A9D5-E271ECCCCFAF");
    static constexpr IID kIid = MakeGuid("E2BDB95D-ABC5-4CBC-B135-BAE474A0BCC2");

    virtual int Count() = 0;
    virtual HRESULT GetAt(int index, RangeRef* range) = 0;
    virtual HRESULT SetAt(int index, const RangeRef* range) = 0;
    virtual HRESULT Add(const RangeRef* range) = 0;
};
