#pragma once

// The interfaces through which a host saves a workbook as HTML. The calls go in this order:
//
//   CreateOVObject(kHtmlExporterClass), IKFilterMediaInit::Init, IWorkBook::BeginDocument
//   GetStyles, the styles, EndStyles
//   GetBook; for each sheet GetSheet, BeginTable, the table, EndTable, EndTbl, ReleaseSheet; ReleaseBook
//   Write
//
// Pictures may be sent at any time between BeginDocument and Write. The slots named by their number serve the
// application's other exporters and have no effect here. Any call may throw std::bad_alloc.

#include "nvo/tokens.h"
#include "ov/cell_format.h"
#include "ovhtmrw/element_stream.h"
#include "ovhtmrw/filter.h"

inline constexpr CLSID kHtmlExporterClass = MakeGuid("879CDD04-C162-46B3-A4A6-B2455E5EB0DC");

struct IKFilterMediaInit : IUnknown {
    static constexpr IID kIid = MakeGuid("C7DF0EA1-5466-44AA-AA0B-73AE0DB0451D");

    // Takes a stream only. The record is borrowed until Write has returned.
    virtual HRESULT Init(const FilterMedium* medium) = 0;
};

// All sizes are twips. An extent counts the lines after the first.

struct ExpTableInfo {
    int32_t reserved = 0;
    int32_t defaultRowHeight = 0;
    // A count that equals the whole sheet's stands for "up to the last index".
    int32_t sheetRowCount = 0;
    int32_t sheetColumnCount = 0;
    int32_t defaultColumnWidth = 0;
    int32_t columnCount = 0;
    int32_t rowCount = 0;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;
    int32_t unused[3] = {};
    int32_t countFromLastIndexes = 0;
};
static_assert(sizeof(ExpTableInfo) == 52);

// Neighbouring columns, or rows, that are alike.
struct ExpLineInfo {
    static constexpr uint32_t kHidden = 0x1;

    uint32_t flags = 0;
    int32_t size = 0;
    int32_t unused[2] = {};
    int32_t first = 0;
    int32_t count = 1;
};
static_assert(sizeof(ExpLineInfo) == 24);
using ExpColumnInfo = ExpLineInfo;
using ExpRowInfo = ExpLineInfo;

struct ExpMergeRect {
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
};
static_assert(sizeof(ExpMergeRect) == 16);

struct ExpHyperlinkInfo {
    int32_t reserved = 0;
    const char16_t* address = nullptr;
    // A place in the workbook. When there is one, the address is not used.
    const char16_t* location = nullptr;
    const char16_t* tooltip = nullptr;
    int32_t firstRow = 0;
    int32_t rowExtent = 0;
    int32_t firstColumn = 0;
    int32_t columnExtent = 0;
};

struct ExpCellInfo {
    int32_t reserved[2] = {};
    int32_t column = 0;
    int32_t xfIndex = -1;
    int32_t columnExtent = 0;
    int32_t rowExtent = 0;
    int32_t unused[2] = {};
    const ExecToken* value = nullptr;
};

using ExpRunList = RichRuns;

namespace per_imp {

// The host destroys this object itself. Records and masks are borrowed until the last cell has been set.
struct IStyles {
    // Colours are 0x00RRGGBB.
    virtual void SetPalette(const uint32_t* colors, int32_t count) = 0;
    virtual void AddFonts(const XfFont* fonts, int32_t count) = 0;
    virtual void Slot2() = 0;
    // Answers the number of the first entry that is equal to this one.
    virtual int32_t AddXf(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint32_t unused) = 0;
    // Answers the number of entries.
    virtual int32_t EndXfs() = 0;
    virtual void Slot5() = 0;
    virtual void Slot6() = 0;
    virtual int32_t AddXfWithParent(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint16_t parent) = 0;
    virtual int32_t SetDefaultIndex(uint16_t hostIndex) = 0;
    virtual int32_t Slot9() = 0;
    // The number format `formatText` is to be written as `replacement`.
    virtual void AddStyleName(const char16_t* formatText, const char16_t* replacement) = 0;
    virtual void Slot11() = 0;
    virtual ~IStyles() = default;
};

// A call that names a place outside the table does nothing.
struct ITable {
    virtual int32_t Slot0() = 0;
    virtual void Slot1() = 0;
    virtual void Slot2(uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual int32_t Slot3() = 0;
    virtual void Slot4() = 0;
    virtual void Slot5(uint32_t, uint32_t, uint32_t) = 0;
    virtual int32_t Slot6() = 0;
    virtual void Slot7() = 0;
    virtual void Slot8(uint32_t) = 0;
    virtual int32_t Slot9() = 0;
    virtual void Slot10() = 0;
    virtual void AddHyperlink(const ExpHyperlinkInfo* link) = 0;
    virtual int32_t Slot12() = 0;
    virtual void Slot13() = 0;
    virtual void AddMergedCells(const ExpMergeRect* rect) = 0;
    // The receiver of a DrawingSchemaId::Canvas with the sheet's shapes.
    virtual int32_t GetDrawingHandler(IKContentHandler** handler) = 0;
    virtual ULONG ReleaseObject(IUnknown* object) = 0;
    virtual void SetColumnWidth(const ExpColumnInfo* columns, uint32_t count) = 0;
    virtual uint32_t* Slot18(uint32_t* value) = 0;
    // Comes after all rows, columns, cells and merges.
    virtual void EndTable() = 0;
    // Also makes the record's first row the one that SetCell fills.
    virtual void SetRowHeight(const ExpRowInfo* row) = 0;
    virtual void Slot21() = 0;
    virtual void SetCell(const ExpCellInfo* cell, const ExpRunList* runs, const char16_t* shownText) = 0;
    virtual ~ITable() = default;
};

struct IWorkSheet {
    virtual int32_t Slot0() = 0;
    virtual int32_t Slot1() = 0;
    // Stores the new table and answers it; null when a table of that size cannot be made.
    virtual ITable* BeginTable(uint32_t, const ExpTableInfo* info, uint32_t, uint32_t, ITable** table) = 0;
    // Destroys the table object.
    virtual void EndTbl(ITable* table) = 0;
    virtual void Slot4(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual void Slot5(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual void Slot6(uint32_t) = 0;
    virtual void Slot7(uint32_t) = 0;
    virtual void Slot8(uint32_t) = 0;
    virtual int32_t Slot9(uint32_t) = 0;
    virtual void Slot10() = 0;
    virtual void Slot11(uint32_t, uint32_t) = 0;
    virtual ~IWorkSheet() = default;
};

struct IOvBook {
    virtual int32_t Slot0() = 0;
    virtual void Slot1() = 0;
    virtual void Slot2(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual void Slot3(uint32_t, uint32_t, uint32_t) = 0;
    virtual void Slot4() = 0;
    virtual void Slot5() = 0;
    virtual void Slot6(uint32_t, uint32_t, uint32_t) = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual int32_t GetSheet(IWorkSheet** sheet) = 0;
    virtual void ReleaseSheet(IWorkSheet* sheet) = 0;
    virtual ~IOvBook() = default;
};

// The Get calls answer 1, or 0 when there is no document yet. What they give must go before the exporter does.
struct IWorkBook : IUnknown {
    static constexpr IID kIid = MakeGuid("051A0BA8-C906-46C8-911E-91FCE4E4BFBD");

    virtual int32_t Slot3() = 0;
    virtual void Slot4() = 0;
    virtual void BeginDocument() = 0;
    // A failing stream throws RudException.
    virtual HRESULT Write() = 0;
    virtual int32_t Slot7(uint32_t) = 0;
    virtual void Slot8(uint32_t) = 0;
    virtual int32_t GetStyles(IStyles** styles) = 0;
    virtual HRESULT EndStyles(IStyles* styles) = 0;
    virtual int32_t GetBook(IOvBook** book) = 0;
    virtual void ReleaseBook(IOvBook* book) = 0;
    // The receiver of a DrawingSchemaId::Canvas that holds ContentId::Images.
    virtual int32_t GetMediaHandler(IKContentHandler** handler) = 0;
    virtual ULONG ReleaseObject(IUnknown* object) = 0;
    virtual HRESULT Slot15(uint32_t, uint32_t) = 0;
    virtual HRESULT Slot16(uint32_t, uint32_t) = 0;
};

}  // namespace per_imp
