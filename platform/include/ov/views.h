// How a book and its sheets appear on the screen. Views are made by _appcore_CreateObject and attached as services.
#pragma once

#include <cstdint>

#include "ov/range.h"
#include "ov/sheet.h"
#include "win32/unknown.h"

struct BookWindowInfo {
    static constexpr uint16_t kDefaultTabRatio = 600;

    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t unusedLow : 3 = 0;
    bool showHorizontalBar : 1 = false;
    bool showVerticalBar : 1 = false;
    bool showTabs : 1 = false;
    uint16_t unusedHigh : 10 = 0;
    uint16_t activeSheet = 0;
    uint16_t reserved[2] = {};
    uint16_t tabRatio = 0;  // thousandths of the window's width

    bool operator==(const BookWindowInfo&) const = default;

    // Both scroll bars and the sheet tabs, and no place on the screen.
    static constexpr BookWindowInfo Default() {
        return {.showHorizontalBar = true, .showVerticalBar = true, .showTabs = true, .tabRatio = kDefaultTabRatio};
    }
};
static_assert(sizeof(BookWindowInfo) == 18);

namespace ov {

enum class Pane : uint16_t { BottomRight, TopRight, BottomLeft, TopLeft };

enum class FrozenPaneKind { None, ColumnsOnly, RowsOnly, RowsAndColumns };

// In columns and rows when the panes are frozen, else in twips.
struct SplitPosition {
    int32_t vertical = 0;
    int32_t horizontal = 0;
};

#pragma pack(push, 2)
struct SheetWindowData {
    bool showFormulas : 1 = false;
    bool showGridlines : 1 = false;
    bool showHeadings : 1 = false;
    bool frozen : 1 = false;
    bool showZeros : 1 = false;
    bool defaultView : 1 = false;
    bool rightToLeft : 1 = false;
    bool showOutline : 1 = false;
    bool frozenNoSplit : 1 = false;
    bool selected : 1 = false;
    bool pageBreakPreview : 1 = false;
    bool hasPanes : 1 = false;
    int32_t topRow = 0;
    int32_t leftColumn = 0;
    uint16_t gridlineColor = 0;
    uint16_t pageBreakZoom = 0;
    uint16_t zoom = 0;
    int32_t verticalSplit = 0;
    int32_t horizontalSplit = 0;
    int32_t paneTopRow = 0;
    int32_t paneLeftColumn = 0;
    Pane activePane = Pane::BottomRight;
};
#pragma pack(pop)
static_assert(sizeof(SheetWindowData) == 34);

}  // namespace ov

// The book's service ov::BookService::View.
struct IKBookView : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("FA8039FB-BB30-484D-A937-07D453B016E7");
    static constexpr IID kIid = MakeGuid("C01117BE-D113-4434-9679-5DBD9E85B54E");

    virtual int GetWindowCount() = 0;
    virtual const BookWindowInfo* GetWindowInfo(int index) = 0;
    virtual HRESULT SetWindowInfo(const BookWindowInfo* info) = 0;
    virtual HRESULT RemoveWindow(const BookWindowInfo* info) = 0;
};

struct IKSheetWindow : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A60D");

    // The record stays the window's, and may be changed in place.
    virtual HRESULT GetWindowData(ov::SheetWindowData** data) = 0;
    virtual HRESULT SetWindowData(const ov::SheetWindowData* data) = 0;
    virtual void SetShowFormulas(bool show) = 0;
    virtual void SetShowGridlines(bool show) = 0;
    virtual void SetShowHeadings(bool show) = 0;
    virtual void SetFrozen(bool frozen) = 0;
    virtual void SetShowZeros(bool show) = 0;
    virtual void SetDefaultView(bool isDefault) = 0;
    virtual void SetShowOutline(bool show) = 0;
    virtual bool HasFrozenPanes() = 0;
    virtual void SetFrozenNoSplit(bool noSplit) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void SetPageBreakPreview(bool preview) = 0;
    virtual void SetHasPanes(bool hasPanes) = 0;
    virtual void SetTopLeftCell(ov::CellPosition cell) = 0;
    virtual void SetGridlineColor(uint16_t paletteIndex) = 0;
    virtual void SetPageBreakZoom(int percent) = 0;
    virtual void SetZoom(int percent) = 0;
    virtual void SetSplitPosition(ov::SplitPosition position) = 0;
    virtual void SetPaneTopRow(int row) = 0;
    virtual void SetPaneLeftColumn(int column) = 0;
    virtual void SetPaneTopLeftCell(ov::CellPosition cell) = 0;
    virtual ov::FrozenPaneKind GetFrozenPaneKind() = 0;
    virtual void SetActivePane(ov::Pane pane) = 0;
};

// A sheet's service ov::SheetService::View.
struct IKSheetView : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("CEDCD3CA-71E0-4A87-8D39-3A9977D6F7A9");
    static constexpr IID kIid = MakeGuid("69E1420E-DAFA-4477-BBF1-36A0C68E8BF6");

    virtual HRESULT Bind(IKSheet* sheet) = 0;
    virtual HRESULT GetWindow(IKSheetWindow** window) = 0;
    virtual HRESULT SetSelection(RangeList* ranges) = 0;
    virtual HRESULT SetActiveCell(ov::CellPosition cell) = 0;
    virtual HRESULT SetCursorCell(ov::CellPosition cell) = 0;
    virtual HRESULT Reset() = 0;
};
