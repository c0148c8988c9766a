// A sheet of the host's workbook.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/book/cell_rules.h"
#include "host/book/cell_store.h"
#include "host/book/line_table.h"
#include "host/book/merge_table.h"
#include "host/object.h"
#include "ov/importer.h"

namespace host {

class Workbook;

inline constexpr int kDefaultRowHeight = 255;
inline constexpr int kDefaultColumnWidth = 1080;

// What a sheet holds itself. Its view, protection, page setup, links, autofilter and drawings are services.
struct SheetData {
    std::u16string name;
    ov::SheetKind kind = ov::SheetKind::Worksheet;
    ov::SheetVisibility visibility = ov::SheetVisibility::Visible;
    uint8_t tabColor = ov::kAutomaticColor;
    ov::SheetFlags flags{.summaryRowsBelow = true, .summaryColumnsRight = true};
    int defaultRowHeight = kDefaultRowHeight;
    int standardWidth = kDefaultColumnWidth;
    bool unsynced = false;
    bool zeroHeight = false;
    bool filtered = false;
    std::optional<Area> announcedArea;  // what the filter said it would fill
    CellStore cells;
    MergeTable merges;
    LineTable rows;
    LineTable columns;
    std::vector<Validation> validations;
    std::vector<ConditionalFormat> conditionalFormats;
    uint32_t changeStamp = 0;
};

class Sheet : public Implements<IKSheet, IKCalcSheet, IKRowColState> {
public:
    // The book owns its sheets and outlives them.
    Sheet(Workbook& book, int index) : book_(book), index_(index) {}

    Workbook& Book() const { return book_; }
    int Index() const { return index_; }
    SheetData& Data() { return data_; }
    const SheetData& Data() const { return data_; }

    // The attached service as the host's own class, or null: `Service<SheetView>(ov::SheetService::View)`.
    template <class Class, class Kind>
    Class* Service(Kind kind) const {
        return dynamic_cast<Class*>(FindService(static_cast<int>(kind)));
    }

    // The smallest area around all cells and merges; nothing for an empty sheet.
    std::optional<Area> UsedArea() const;
    int RowHeight(int row) const;
    int ColumnWidth(int column) const;
    bool RowIsHidden(int row) const;
    bool ColumnIsHidden(int column) const;
    // The format that a cell without one of its own takes from its row or column.
    int InheritedFormat(int row, int column) const;

    HRESULT SetService(ov::SheetService kind, IUnknown* service) override;
    HRESULT GetService(ov::SheetService kind, IUnknown** service) override;
    HRESULT GetRowColState(IKRowColState** state) override { return HandOut(this, state); }
    const BookLimits* GetLimits() override { return &kLimits; }
    uint32_t GetChangeStamp() override { return data_.changeStamp; }
    HRESULT SetTabColor(uint8_t paletteIndex) override { return Assign(data_.tabColor, paletteIndex); }
    HRESULT SetVisibility(ov::SheetVisibility visibility) override { return Assign(data_.visibility, visibility); }
    HRESULT GetRowHeight(int row, int* height) override;
    HRESULT GetColumnWidth(int column, int* width) override;
    HRESULT SetDefaultRowHeight(int height) override { return SetDefaultSize(data_.defaultRowHeight, height); }
    HRESULT SetUnsynced(bool unsynced) override { return Assign(data_.unsynced, unsynced); }
    HRESULT SetZeroHeight(bool zeroHeight) override;
    HRESULT SetStandardWidth(int width) override { return SetDefaultSize(data_.standardWidth, width); }
    HRESULT GetMergedAreas(const RangeRef* range, RangeList** areas) override;

    HRESULT SetService(ov::CalcSheetService kind, IUnknown* service) override;
    HRESULT GetService(ov::CalcSheetService kind, IUnknown** service) override;
    HRESULT SetFiltered(bool filtered) override { return Assign(data_.filtered, filtered); }

    bool IsRowHidden(int row) override { return RowIsHidden(row); }
    bool IsColumnHidden(int column) override { return ColumnIsHidden(column); }

private:
    IUnknown* FindService(int kind) const;
    HRESULT SetDefaultSize(int& size, int twips);

    Workbook& book_;
    int index_;
    SheetData data_;
    std::map<int, KComPtr<IUnknown>> services_;
};

}  // namespace host
