/*
 * Writes the screen settings of a book and of a sheet as two JSON fields, "window" and "view".
 * Both writers fetch the settings as a service of the book or sheet and write nothing when it is
 * absent. A sheet's view is put together from display options, panes and positions, in that order,
 * inside one object. Many values are written only where they differ from a default, so their
 * absence in the output stands for that default.
 */
#include "host/json/view_json.h"

#include "host/formula/reference_text.h"
#include "host/json/format_json.h"
#include "host/services/views.h"

namespace host {
namespace {

constexpr const char* kPanes[] = {"bottom right", "top right", "bottom left", "top left"};

void WriteDisplayOptions(JsonWriter& json, const ov::SheetWindowData& window, const Palette& palette) {
    json.Flag("selected", window.selected);
    json.Field<bool>("gridlines", window.showGridlines);
    WritePaletteColor(json, "gridline_color", window.gridlineColor, palette);
    json.FieldUnless<bool>("headings", window.showHeadings, true);
    json.FieldUnless<bool>("zeros", window.showZeros, true);
    json.FieldUnless<bool>("outline", window.showOutline, true);
    json.Flag("formulas", window.showFormulas);
    json.Flag("right_to_left", window.rightToLeft);
    json.FieldUnless("zoom", window.zoom, kDefaultZoom);
    json.Flag("page_break_preview", window.pageBreakPreview);
    json.FieldUnless("page_break_zoom", window.pageBreakZoom, kDefaultZoom);
}

// The same two split values have two meanings: in a frozen window they count rows and columns, so
// 2 and 1 freeze two rows and one column; otherwise they are distances, written as sizes. The two
// flags come before the check on hasPanes and so do not depend on it.
void WritePanes(JsonWriter& json, const ov::SheetWindowData& window) {
    json.Flag("frozen", window.frozen);
    json.Flag("frozen_without_split", window.frozenNoSplit);
    if (!window.hasPanes)
        return;
    json.Object("panes", [&] {
        if (window.frozen) {
            json.Field("rows", window.horizontalSplit);
            json.Field("columns", window.verticalSplit);
        } else {
            json.Points("top_height", window.horizontalSplit);
            json.Points("left_width", window.verticalSplit);
        }
        json.Field("first_scrolling_cell", CellName(window.paneTopRow, window.paneLeftColumn));
        json.KeywordUnless("active", window.activePane, ov::Pane::TopLeft, kPanes);
    });
}

// The cursor and the selection are compared with the active cell, not with A1. With all three at
// C3 only active_cell is written for them; with all three at A1, none is.
void WritePositions(JsonWriter& json, const SheetViewData& view) {
    const std::string active = AreaName(view.activeCell);
    json.FieldUnless("top_left_cell", CellName(view.window.topRow, view.window.leftColumn), "A1");
    json.FieldUnless("active_cell", active, "A1");
    json.FieldUnless("cursor_cell", AreaName(view.cursorCell), active);
    json.FieldUnless("selection", AreaNames(view.selection), active);
}

}  // namespace

void WriteBookWindow(JsonWriter& json, const Workbook& book) {
    const auto* view = book.Service<BookView>(ov::BookService::View);
    // The order of the tests matters: the pointer from Window() has to be known as set before what
    // it points to is compared with the default.
    if (!view || !view->Window() || *view->Window() == BookWindowInfo::Default())
        return;
    const BookWindowInfo& window = *view->Window();
    json.Object("window", [&] {
        if (window.left != 0 || window.top != 0 || window.width != 0 || window.height != 0) {
            // A maximised window starts a little outside the screen.
            json.Points("left", static_cast<int16_t>(window.left));
            // The cast reads the low 16 bits as a signed number, so 65532 becomes -4. Width and
            // height are passed on without it.
            json.Points("top", static_cast<int16_t>(window.top));
            json.Points("width", window.width);
            json.Points("height", window.height);
        }
        json.FieldUnless("active_sheet", window.activeSheet, 0);
        json.FieldUnless<bool>("horizontal_scroll_bar", window.showHorizontalBar, true);
        json.FieldUnless<bool>("vertical_scroll_bar", window.showVerticalBar, true);
        json.FieldUnless<bool>("sheet_tabs", window.showTabs, true);
        json.FieldUnless("tab_ratio", window.tabRatio, BookWindowInfo::kDefaultTabRatio);
    });
}

void WriteSheetView(JsonWriter& json, const Sheet& sheet) {
    const auto* view = sheet.Service<SheetView>(ov::SheetService::View);
    if (!view)
        return;
    json.Object("view", [&] {
        WriteDisplayOptions(json, view->Data().window, sheet.Book().Data().palette);
        WritePanes(json, view->Data().window);
        WritePositions(json, view->Data());
    });
}

}  // namespace host
