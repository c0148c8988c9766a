// A sheet of the application's workbook. Sizes are in twips.
#pragma once

#include <cstdint>

#include "ov/range.h"
#include "win32/unknown.h"

namespace ov {

enum class SheetService { View = 0, Protection = 1, PageSetup = 2, DrawingLayer = 3 };
enum class CalcSheetService { Hyperlinks = 5, AutoFilter = 6 };
enum class SheetVisibility { Visible, Hidden, VeryHidden };

}  // namespace ov

struct IKRowColState : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A60A");

    virtual bool IsRowHidden(int row) = 0;
    virtual bool IsColumnHidden(int column) = 0;
};

// The side of a sheet that knows formulas and references.
struct IKCalcSheet : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A60B");

    virtual HRESULT SetService(ov::CalcSheetService kind, IUnknown* service) = 0;
    // S_FALSE and null when the sheet has no such service.
    virtual HRESULT GetService(ov::CalcSheetService kind, IUnknown** service) = 0;
    virtual HRESULT SetFiltered(bool filtered) = 0;
};

struct IKSheet : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A60C");

    virtual HRESULT SetService(ov::SheetService kind, IUnknown* service) = 0;
    // S_FALSE and null when the sheet has no such service.
    virtual HRESULT GetService(ov::SheetService kind, IUnknown** service) = 0;
    virtual HRESULT GetRowColState(IKRowColState** state) = 0;
    virtual const BookLimits* GetLimits() = 0;
    // Changes whenever a row or a column changes its size.
    virtual uint32_t GetChangeStamp() = 0;
    virtual HRESULT SetTabColor(uint8_t paletteIndex) = 0;
    virtual HRESULT SetVisibility(ov::SheetVisibility visibility) = 0;
    virtual HRESULT GetRowHeight(int row, int* height) = 0;
    virtual HRESULT GetColumnWidth(int column, int* width) = 0;
    virtual HRESULT SetDefaultRowHeight(int height) = 0;
    // The default row height no longer follows the default font.
    virtual HRESULT SetUnsynced(bool unsynced) = 0;
    // Rows without a record of their own are hidden.
    virtual HRESULT SetZeroHeight(bool zeroHeight) = 0;
    virtual HRESULT SetStandardWidth(int width) = 0;
    // The merged areas that `range` meets.
    virtual HRESULT GetMergedAreas(const RangeRef* range, RangeList** areas) = 0;
};
