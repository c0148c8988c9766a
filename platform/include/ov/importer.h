// The object through which a filter fills a workbook. The rules of ownership are those of ov/book.h: in short,
// the importer copies every token and record that it is given, and the caller still destroys its own.
#pragma once

#include <cstdint>

#include "ov/book.h"
#include "ov/cell_rules.h"

namespace ov {

enum class SheetKind { Worksheet = 1, Chart = 3 };

// The sheet of a defined name that belongs to the whole book.
inline constexpr int kBookScope = -2;
// For a cell or merged area without a format of its own, and for a format without a parent style.
inline constexpr int kNoFormat = -1;

struct SheetFlags {
    uint16_t unusedLow : 2 = 0;
    bool automaticOutlineStyles : 1 = false;
    bool summaryRowsBelow : 1 = false;
    bool summaryColumnsRight : 1 = false;
};

}  // namespace ov

// The size and format of a row or column.
struct RowColInfo {
    static constexpr uint16_t kNoFormat = 0xFFFF;
    static constexpr uint8_t kMaxOutlineLevel = 7;

    bool hidden : 1 = false;
    bool collapsed : 1 = false;   // it heads an outline group that is folded
    bool customSize : 1 = false;  // it does not fit itself to its content
    uint8_t outlineLevel : 3 = 0;
    uint16_t unusedFlags : 10 = 0;
    uint16_t reserved = 0;
    uint32_t size = 0;  // twips
    uint16_t format = kNoFormat;
    bool isRow = false;
    uint8_t padding = 0;

    bool operator==(const RowColInfo&) const = default;
};
static_assert(sizeof(RowColInfo) == 12);

// Made by _ovcore_CreateObject. Sheets, styles, formats and names are each numbered from 0 in the order of their
// calls. A call fails, and changes nothing, when a spreadsheet would refuse it.
struct IKBookImporter : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("C777D752-B800-4A3D-B39E-050A35715918");
    static constexpr IID kIid = MakeGuid("677C64E1-4A39-4466-8E2A-B20B6EEDD205");

    virtual HRESULT Init(IKBook* book) = 0;
    virtual HRESULT GetWorkbook(IKBook** book) = 0;

    // Colours are 0xFFRRGGBB.
    virtual HRESULT SetPalette(int count, const uint32_t* colors) = 0;
    // The fields outside `mask` come from `parentStyle`.
    virtual HRESULT AddXf(const XfMask& mask, const XfRecord& record, int parentStyle, int* format) = 0;
    // The fields outside `mask` come from the first style.
    virtual HRESULT AddStyle(const char16_t* name, const XfMask& mask, const XfRecord& record, int* style) = 0;

    // Refuses a name that is not valid or that another sheet has, whatever the case of its letters A to Z.
    virtual HRESULT AddSheet(const char16_t* name, ov::SheetKind kind) = 0;
    // Answers the name's index, or -1 when it is refused. A name given again in the same scope keeps its index.
    virtual int AddName(int sheet, const char16_t* name, bool hidden) = 0;
    virtual HRESULT SetNameTokens(int index, IKTokenVector* tokens) = 0;

    virtual HRESULT SetSheetFlags(int sheet, ov::SheetFlags flags) = 0;
    virtual HRESULT SetUsedRange(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn) = 0;
    virtual HRESULT SetColumns(int sheet, int first, int last, const RowColInfo* info) = 0;
    virtual HRESULT SetRows(int sheet, int first, int last, const RowColInfo* info) = 0;
    // Refuses an area that overlaps another.
    virtual HRESULT MergeRange(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn, int format) = 0;
    // The last rule has the highest priority.
    virtual HRESULT AddCondFormat(const RangeRef* ranges, int rangeCount, const CondFormatRecord* rules,
                                  int ruleCount) = 0;
    virtual HRESULT AddValidation(const RangeRef* ranges, int rangeCount, const ValidationRecord* rule) = 0;

    // Sets a cell's value (null for none) and format, and keeps its formula.
    virtual HRESULT SetCell(int sheet, int row, int column, const ExecToken* value, int format) = 0;
    // Replaces a cell by a constant; `runs` may be null.
    virtual HRESULT SetCellEx(int sheet, int row, int column, const ExecToken* value, int format,
                              const RichRuns* runs) = 0;
    // `value` is the formula's last result, or null.
    virtual HRESULT SetCellFormula(int sheet, int row, int column, IKTokenVector* formula, const ExecToken* value,
                                   int format) = 0;
    virtual HRESULT SetArrayFormula(const RangeRef* range, IKTokenVector* formula) = 0;

    // Fails, and gives null, for a text that is not a formula.
    virtual HRESULT CompileFormula(int sheet, int row, int column, const char16_t* text, IKTokenVector** formula) = 0;
    // The value that `text` would have if it were typed into the cell, and the number format it implies (null for
    // none), which stays the application's.
    virtual HRESULT RecogniseText(int sheet, int row, int column, const char16_t* text, ExecToken** value,
                                  const char16_t** impliedFormat) = 0;

    virtual HRESULT Commit() = 0;
    // Abandons the document: the book is emptied of all that was imported into it, ready for a new start.
    virtual HRESULT EndDocument() = 0;
};
