#pragma once

#include <map>
#include <optional>
#include <set>

#include "import/actions/spreadsheet/body/cell_links.h"
#include "import/book/book_writer.h"
#include "import/dom/html_elements.h"
#include "import/layout/grid/gta_grid.h"
#include "import/layout/measures.h"
#include "import/stream/sheet/cell_spans.h"
#include "import/stream/sheet/cell_values.h"
#include "import/stream/sheet/covered_columns.h"
#include "import/stream/sheet/host_views.h"
#include "ovhtmrw/filter.h"

// The half of the streaming importer that talks to the host. It keeps the current row and column, and stops writing
// at the sheet's edges. An operation that fails has met something that only the document road can import.
class KHtmlSheetWriter {
public:
    KHtmlSheetWriter(IKBookImporter& importer, const FilterMedium& source, IOVModuleCreateHelper& factory,
                     KHtmlCellAttrCache& styles);

    // The document road has read the page as far as its first table. What it made of that goes to the host: sheets,
    // styles, names and settings. The cells that follow are added to its first sheet.
    void WriteHead(RFDocument& head);
    bool HasHead() const { return bookWriter_.has_value(); }
    // A cell written so far declares its value with an attribute.
    bool SawDeclaredValue() const { return values_.SawDeclaredValue(); }
    // A cell written so far declares nothing, and its number format decides what it holds.
    bool SawCellTypedByFormat() const { return values_.SawCellTypedByFormat(); }
    // The import stands.
    void Finish();
    // The import is given up: the host discards what it was given.
    void Abandon();

    // False for a table below one with columns, as only the document road can size the columns of both.
    bool BeginTable(stream::ValueRule rule, shown_text::DisplayedSeparators separators);
    // The next table starts below all that this one takes up.
    void EndTable();
    void SetColumns(const Node& col, const cssengine::Attribute& style);
    HRESULT BeginRow(const Node& row, stream::ElementStyle& style);
    // False when the row leaves a hole whose look is in the row above (cells::CellBeforeHole), which this road no
    // longer holds.
    bool EndRow();
    HRESULT WriteCell(const Node& cell, const stream::CellAttributes& attributes, stream::ElementStyle& style,
                      stream::CellSpans spans, const HtmlLexer& lexer);

private:
    // A cell of the open row, as the cells after it may need to know it.
    struct PlacedCell {
        // For a cell, its look (WrittenCell::look); for a hole, the format that it took. Null for none.
        stream::CellFormat* format = nullptr;
        bool hasClass = false;
        // Part of a merged area, which no hole takes after.
        bool merged = false;
        bool isTd = false;
        // A cell rather than a hole that took after one.
        bool isPlaced = false;
        // The box of its text, which reaches as far as `boxLast`.
        stream::CellFormat* box = nullptr;
        int boxLast = -1;
        bool exists = false;
    };

    // The row that cells go to, and what its record will say.
    struct OpenRow {
        int first = 0;
        // Kept by the style, which the row keeps.
        RefPtr<stream::ElementStyle> style;
        const stream::ElementStyle::RowSettings* settings = nullptr;
        layout::RowHeight height;
        int32_t tallestCell = kNoGridSize;
        bool holdsContent = false;
        // One past the last column that its cells take up.
        int end = 0;
        bool hasFormat = false;
    };

    HRESULT MergeArea(stream::CellSpans spans, stream::CellFormat* format, bool isTd);
    void NoteUsed(ov::CellPosition first, ov::CellPosition last) {
        if (!usedFirst_) {
            usedFirst_ = first;
            usedLast_ = last;
            return;
        }
        usedFirst_->row = std::min(usedFirst_->row, first.row);
        usedFirst_->column = std::min(usedFirst_->column, first.column);
        usedLast_.row = std::max(usedLast_.row, last.row);
        usedLast_.column = std::max(usedLast_.column, last.column);
    }
    void NoteSizes(const AttrValue* ownHeight, stream::ElementStyle& style, stream::CellSpans spans);
    void NoteSizes(const stream::ElementStyle::CellSizes& sizes, stream::CellSpans spans);
    stream::ElementStyle::CellSizes SizesOf(const AttrValue* ownHeight, const stream::ElementStyle& style);
    bool HasClassOfItsOwn(const AttrValue* classAttribute, int column) const;
    stream::CellFormat* ColumnClassFormat(int column);
    void NoteAutoFilter(const stream::CellAttributes& attributes);
    void WriteRowRecords();
    void WriteRowHyperlinks();
    const stream::ElementStyle::RowSettings& SettingsOf(const Node& row, stream::ElementStyle& style);
    // The cells of the open row, by column; null for a column that has none yet.
    const PlacedCell* CellAt(int column) const {
        const auto at = static_cast<size_t>(column);
        return at < placedEnd_ && rowCells_[at].exists ? &rowCells_[at] : nullptr;
    }
    void Place(int column, PlacedCell cell) {
        const auto at = static_cast<size_t>(column);
        if (at >= rowCells_.size())
            rowCells_.resize(at + 1);
        placedEnd_ = std::max(placedEnd_, at + 1);
        placedCount_ += rowCells_[at].exists ? 0 : 1;
        cell.exists = true;
        rowCells_[at] = cell;
    }
    void WriteColumnRecords();

    IKBookImporter& importer_;
    const FilterMedium& source_;
    const KHtmlCellAttrCache& styles_;
    const KComPtr<IKBook> book_;
    const BookLimits limits_;
    ov::BookOptionWord* options_ = nullptr;
    stream::HostViews views_;
    stream::CellFormats formats_;
    stream::CellContent content_;
    stream::CellValues values_;
    RefPtr<RFDocument> head_;
    std::optional<KSsBookWriter> bookWriter_;

    stream::ValueRule rule_ = stream::ValueRule::Recognise;
    // Both are -1 before the first, and stop at the sheet's row or column count.
    int row_ = -1;
    int column_ = -1;
    // The first column of the table's next col element.
    int nextDescribedColumn_ = 0;
    stream::CoveredColumns covered_;

    // The first sheet as the head describes it.
    SsSheet* sheet_ = nullptr;
    const SsBook* modelBook_ = nullptr;
    spreadsheet::DefinedNames definedNames_;
    std::optional<OpenRow> openRow_;
    // Those before `placedEnd_` belong to the open row; the rest are empty.
    std::vector<PlacedCell> rowCells_;
    size_t placedEnd_ = 0;
    // The columns of the open row that have a cell; when all have, the row has no hole.
    size_t placedCount_ = 0;
    std::string rowKey_;
    // Rows below the open one that merged cells reach into with a format.
    std::set<int> rowsWithContent_;
    // The columns of the top-level table, from its col elements and the widths of its cells.
    std::vector<RefPtr<HtmlNode>> colNodes_;
    std::vector<layout::GtaColumn> columns_;
    std::map<uint32_t, layout::Size> cellWidths_;
    int tableCount_ = 0;
    bool hasColumnRecords_ = false;
    bool hasRowRecords_ = false;
    std::optional<ov::CellPosition> usedFirst_;
    ov::CellPosition usedLast_;
    RefPtr<HtmlTD> scratchCell_;
};
