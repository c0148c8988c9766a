#pragma once

#include "import/context/sheet_names.h"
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

    void BeginDocument();
    // The import stands.
    void Finish();
    // The import is given up: the host discards what it was given.
    void Abandon();

    // Named after the source's file.
    HRESULT OpenDefaultSheet();
    // The name is mended and made unique. `window` is null for a sheet that the page does not describe.
    HRESULT AddSheet(WStringView name, const SsShWinInfo* window);

    void BeginTable(stream::ValueRule rule);
    // The next table starts below all that this one takes up.
    void EndTable();
    void SetColumns(const Node& col, const cssengine::Attribute& style);
    HRESULT BeginRow(const Node& row, stream::ElementStyle& style);
    // The current row only holds a table, whose first row takes its place.
    void GiveRowToNestedTable() { --row_; }
    HRESULT WriteCell(const Node& cell, stream::ElementStyle& style, stream::CellSpans spans, const HtmlLexer& lexer);

private:
    HRESULT MergeRight(int span, bool merges, int format);
    HRESULT MergeDown(int span, int format);
    HRESULT Merge(ov::CellPosition last, int format);

    IKBookImporter& importer_;
    const FilterMedium& source_;
    const KComPtr<IKBook> book_;
    const BookLimits limits_;
    ov::BookOptionWord* options_ = nullptr;
    stream::HostViews views_;
    stream::CellFormats formats_;
    stream::CellContent content_;
    stream::CellValues values_;
    SheetNamer sheetNames_;
    int sheetCount_ = 0;

    stream::ValueRule rule_ = stream::ValueRule::Recognise;
    // Both are -1 before the first, and stop at the sheet's row or column count.
    int row_ = -1;
    int column_ = -1;
    // The first column of the table's next col element.
    int nextDescribedColumn_ = 0;
    stream::CoveredColumns covered_;
    // The last cell of the merged area that starts at A1.
    std::optional<ov::CellPosition> firstMergeEnd_;
};
