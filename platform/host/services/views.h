// The views of a book and of its sheets.
#pragma once

#include <optional>
#include <vector>

#include "host/book/area.h"
#include "host/object.h"
#include "ov/cell_format.h"
#include "ov/views.h"

namespace host {

// The host shows a book in one window at most.
class BookView : public Implements<IKBookView> {
public:
    // Nothing until SetWindowInfo succeeds, and again after RemoveWindow.
    const std::optional<BookWindowInfo>& Window() const { return window_; }

    int GetWindowCount() override { return window_ ? 1 : 0; }
    // The pointer leads into window_, so it must not be used after RemoveWindow. Any index but 0
    // gives null.
    const BookWindowInfo* GetWindowInfo(int index) override { return window_ && index == 0 ? &*window_ : nullptr; }
    // Serves both to open the window and to change it, so the count stays at 1 on a second call.
    HRESULT SetWindowInfo(const BookWindowInfo* info) override { return info ? Assign(window_, *info) : E_INVALIDARG; }
    HRESULT RemoveWindow(const BookWindowInfo* info) override;

private:
    std::optional<BookWindowInfo> window_;
};

// In percent, within the 10 to 400 that the zoom setters allow.
inline constexpr uint16_t kDefaultZoom = 100;

struct SheetViewData {
    // Members that are not named here take their own defaults. The named ones must stand in the
    // order in which SheetWindowData declares them, or the code does not compile.
    ov::SheetWindowData window{.showGridlines = true,
                               .showHeadings = true,
                               .showZeros = true,
                               .defaultView = true,
                               .showOutline = true,
                               .gridlineColor = ov::kAutomaticColor,
                               .pageBreakZoom = kDefaultZoom,
                               .zoom = kDefaultZoom,
                               .activePane = ov::Pane::TopLeft};
    Area activeCell;
    Area cursorCell;
    // Starts with one default area, so that a view has a selection before SetSelection is called.
    std::vector<Area> selection{Area()};
};

// A sheet's view, which is also its one window.
class SheetView : public Implements<IKSheetView, IKSheetWindow> {
public:
    const SheetViewData& Data() const { return data_; }

    HRESULT Bind(IKSheet* sheet) override { return sheet ? S_OK : E_INVALIDARG; }
    // The window is this same object seen through its other interface, so settings made through
    // either end up in one data_.
    HRESULT GetWindow(IKSheetWindow** window) override { return HandOut(this, window); }
    HRESULT SetSelection(RangeList* ranges) override;
    HRESULT SetActiveCell(ov::CellPosition cell) override;
    HRESULT SetCursorCell(ov::CellPosition cell) override;
    // Also undoes the window settings, zoom and panes included. data_ stays in place, so a pointer
    // from GetWindowData then shows the defaults.
    HRESULT Reset() override { return Assign(data_, SheetViewData()); }

    // Gives the live window data, not a copy: what is written through the pointer is what later
    // calls read.
    HRESULT GetWindowData(ov::SheetWindowData** data) override { return Assign(*data, &data_.window); }
    HRESULT SetWindowData(const ov::SheetWindowData* data) override;
    void SetShowFormulas(bool show) override { data_.window.showFormulas = show; }
    void SetShowGridlines(bool show) override { data_.window.showGridlines = show; }
    void SetShowHeadings(bool show) override { data_.window.showHeadings = show; }
    void SetFrozen(bool frozen) override { data_.window.frozen = frozen; }
    void SetShowZeros(bool show) override { data_.window.showZeros = show; }
    void SetDefaultView(bool isDefault) override { data_.window.defaultView = isDefault; }
    void SetShowOutline(bool show) override { data_.window.showOutline = show; }
    // Both flags are needed, and their setters may be called in either order. GetFrozenPaneKind
    // also wants a split above zero.
    bool HasFrozenPanes() override { return data_.window.frozen && data_.window.hasPanes; }
    void SetFrozenNoSplit(bool noSplit) override { data_.window.frozenNoSplit = noSplit; }
    void SetSelected(bool selected) override { data_.window.selected = selected; }
    void SetPageBreakPreview(bool preview) override { data_.window.pageBreakPreview = preview; }
    void SetHasPanes(bool hasPanes) override { data_.window.hasPanes = hasPanes; }
    void SetTopLeftCell(ov::CellPosition cell) override;
    void SetGridlineColor(uint16_t paletteIndex) override { data_.window.gridlineColor = paletteIndex; }
    void SetPageBreakZoom(int percent) override;
    void SetZoom(int percent) override;
    void SetSplitPosition(ov::SplitPosition position) override;
    void SetPaneTopRow(int row) override;
    void SetPaneLeftColumn(int column) override;
    void SetPaneTopLeftCell(ov::CellPosition cell) override;
    ov::FrozenPaneKind GetFrozenPaneKind() override;
    void SetActivePane(ov::Pane pane) override { data_.window.activePane = pane; }

private:
    SheetViewData data_;
};

}  // namespace host
