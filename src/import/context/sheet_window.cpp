/*
 * Carries a sheet's window options and pane layout over to the host's window through its setters.
 * WriteDisplayOptions starts from a cleared record, and WritePanes sets the scroll position, the
 * freezing and the split. The last step of WritePanes reads the window's own state back, so it
 * depends on the setters before it.
 */
#include "import/context/sheet_window.h"

void WriteDisplayOptions(const SsShWinInfo& info, bool allowGridlines, IKSheetWindow& window) {
    const ov::SheetWindowData cleared;
    window.SetWindowData(&cleared);
    window.SetShowGridlines(allowGridlines && info.showGridlines);
    window.SetShowHeadings(info.showHeadings);
    window.SetShowZeros(info.showZeros);
    window.SetShowOutline(info.showOutline);
    window.SetDefaultView(true);
    window.SetZoom(info.zoom);
    window.SetPageBreakZoom(info.pageBreakZoom);
    window.SetGridlineColor(info.gridlineColor);
    window.SetPageBreakPreview(info.pageBreakPreview);
    window.SetShowFormulas(info.showFormulas);
    window.SetSelected(info.selected);
}

void WritePanes(const SsShWinInfo& info, IKSheetWindow& window) {
    window.SetTopLeftCell({info.topRow, info.leftColumn});
    window.SetFrozen(info.frozen);
    window.SetFrozenNoSplit(info.frozenNoSplit);

    // info.pane must not be null, even for a sheet without panes, which says so by its kind.
    const SsShPane& pane = *info.pane;
    if (pane.kind == SsPaneKind::None)
        return;
    const auto activePane = static_cast<ov::Pane>(pane.activePane);
    window.SetHasPanes(true);
    window.SetPaneTopLeftCell({pane.bottomPaneTopRow, pane.rightPaneLeftColumn});
    window.SetPaneTopRow(pane.bottomPaneTopRow);
    window.SetPaneLeftColumn(pane.rightPaneLeftColumn);
    window.SetActivePane(activePane);
    window.SetSplitPosition({pane.verticalSplit, pane.horizontalSplit});
    // A host may move the focus when it splits the window.
    window.SetActivePane(activePane);

    // A freeze of columns alone puts the first pane row back to 0, and one of rows alone the first
    // pane column. Other panes keep both values.
    if (!window.HasFrozenPanes())
        return;
    if (window.GetFrozenPaneKind() == ov::FrozenPaneKind::ColumnsOnly)
        window.SetPaneTopRow(0);
    else if (window.GetFrozenPaneKind() == ov::FrozenPaneKind::RowsOnly)
        window.SetPaneLeftColumn(0);
}
