#include "import/stream/sheet/sheet_writer.h"

#include "base/check.h"
#include "base/text/ascii.h"
#include "base/values/numbers.h"
#include "import/actions/spreadsheet/body/body_action.h"
#include "import/actions/spreadsheet/body/cell_links.h"
#include "import/cells/cell_spans.h"
#include "import/context/fetch.h"
#include "import/context/importer_book.h"
#include "import/dom/html_elements.h"
#include "import/layout/grid/grid_sizes.h"

using stream::kCellSheet;

namespace {

constexpr uint16_t kFitToContent = ov::BookOptionWord::kFitColumns | ov::BookOptionWord::kFitRows;

// The position `count` further on, but no further than `limit`.
int Advance(int position, int count, int limit) {
    return std::min(SaturatingAdd(position, count), limit);
}

// Whether the text reads the same as the page's UTF-8, which is widened only when it is not ASCII.
bool IsSameText(WStringView text, std::string_view utf8) {
    if (!IsAscii(utf8))
        return text == WStringView(Utf8ToWide(utf8));
    return std::ranges::equal(text, utf8, [](char16_t wide, char narrow) { return wide == char16_t(narrow); });
}

// Whether the key is the row's attributes as SettingsOf writes them: each name and value followed by a null.
bool IsKeyOf(std::string_view key, const Node& row) {
    for (const AttrValue* attribute = row.attributes; attribute; attribute = attribute->next) {
        const std::string_view name = attribute->name;
        const std::string_view value = attribute->value;
        const size_t length = name.size() + value.size() + 2;
        if (key.size() < length || !key.starts_with(name) || key[name.size()] != '\0' ||
            key.substr(name.size() + 1, value.size()) != value || key[length - 1] != '\0')
            return false;
        key.remove_prefix(length);
    }
    return key.empty();
}

}  // namespace

KHtmlSheetWriter::KHtmlSheetWriter(IKBookImporter& importer, const FilterMedium& source, IOVModuleCreateHelper& factory,
                                   KHtmlCellAttrCache& styles)
    : importer_(importer),
      source_(source),
      styles_(styles),
      book_(WorkbookOf(importer)),
      limits_(*book_->GetLimits()),
      views_(*book_, factory),
      content_(styles, formats_),
      values_(importer, Fetch(book_, &IKBook::GetCalc), formats_) {
    ThrowIfFailed(book_->GetOptionWord(&options_));
}

void KHtmlSheetWriter::WriteHead(RFDocument& head) {
    head_ = &head;
    SsBook* book = NodeCast<SsBook>(head.FindChild(SsBook::kId));
    CheckOrThrow(book != nullptr && !book->sheets.empty(), E_FAIL);
    bookWriter_.emplace(head, importer_, source_.kind == MediumKind::File ? WStringView(source_.path) : u"");
    bookWriter_->Write();
    formats_.UseModel(*book, *bookWriter_);
    modelBook_ = book;
    sheet_ = book->sheets.front();
}

void KHtmlSheetWriter::Finish() {
    if (openRow_)
        EndRow();
    // The selection grows to the merged area that it meets, which the head did not know.
    bookWriter_->WriteSelection(*sheet_, kCellSheet);
    bookWriter_->WriteHyperlinks(*sheet_, kCellSheet);
    bookWriter_->WriteAutoFilter(*sheet_, kCellSheet);
    if (formats_.PaletteChanged())
        bookWriter_->WritePalette();
    if (usedFirst_) {
        importer_.SetUsedRange(kCellSheet, usedFirst_->row, usedFirst_->column,
                               std::min(usedLast_.row, limits_.rowCount - 1),
                               std::min(usedLast_.column, limits_.columnCount - 1));
    }
    if (bookWriter_) {
        bookWriter_->FitColumnsUnlessSized(hasColumnRecords_, hasRowRecords_);
        bookWriter_->FitRowsAsColumns();
    }
}

void KHtmlSheetWriter::Abandon() {
    ThrowIfFailed(importer_.EndDocument());
    views_.CloseBookWindow();
}

bool KHtmlSheetWriter::BeginTable(stream::ValueRule rule, shown_text::DisplayedSeparators separators) {
    rule_ = rule;
    values_.BeginTable(separators);
    nextDescribedColumn_ = 0;
    // The columns of a body are sized as one, which this road can do only for a single table.
    return ++tableCount_ == 1 || !hasColumnRecords_;
}

void KHtmlSheetWriter::EndTable() {
    if (openRow_)
        EndRow();
    row_ = std::max(row_, covered_.LowestRow());
    covered_ = {};
    WriteColumnRecords();
}

void KHtmlSheetWriter::SetColumns(const Node& col, const cssengine::Attribute& style) {
    const uint32_t first = columns_.empty() ? 0 : columns_.back().last + 1;
    if (first >= static_cast<uint32_t>(limits_.columnCount))
        return;
    RefPtr<HtmlNode> node = CreateHtmlElement(Html::Col);
    for (const AttrValue* attribute = col.attributes; attribute; attribute = attribute->next)
        node->SetAttributeByName(Utf8ToWide(attribute->name), WsString(Utf8ToWide(attribute->value)));
    node->SetStyle(const_cast<cssengine::Attribute*>(&style));
    const auto span = static_cast<uint32_t>(
        std::min(CountOfText(node->AttributeText(Attr::Span)), limits_.columnCount - static_cast<int>(first)));
    columns_.push_back({.node = node.Get(), .first = first, .last = first + span - 1});
    colNodes_.push_back(std::move(node));
}

void KHtmlSheetWriter::WriteColumnRecords() {
    // The document road takes a body's columns from its table only when that table is all the body holds, so a table
    // below another sizes no column, whatever its col elements and cells say.
    if (tableCount_ > 1 || (columns_.empty() && cellWidths_.empty())) {
        columns_.clear();
        colNodes_.clear();
        cellWidths_.clear();
        return;
    }
    layout::GtaGrid grid{.kind = layout::GridKind::Table};
    grid.columns = std::move(columns_);
    for (const auto& [column, width] : cellWidths_) {
        layout::GtaCell& cell = grid.cells.emplace_back();
        cell.column = column;
        cell.width = width;
    }
    layout::ComputeColumnWidths(grid);
    const RefPtr<cssengine::Attribute> normal = styles_.RuleNamed(u".style0");
    layout::NormalDigitWidth digitWidth(normal.Get());
    for (const layout::GtaColumn& source : grid.columns) {
        const BodyColumnInfo info = layout::ExportColumn(source, digitWidth);
        SsColInfo column;
        spreadsheet::FillColumnRecord(info, column);
        stream::CellFormat* format = formats_.OfClass(info.className.View());
        column.formatIndex = format ? format->model : kSsNoXf;
        if (format)
            formats_.HostIndexOf(*format);
        bookWriter_->WriteColumn(*sheet_, kCellSheet, column);
        hasColumnRecords_ = true;
    }
    columns_.clear();
    colNodes_.clear();
    cellWidths_.clear();
}

HRESULT KHtmlSheetWriter::BeginRow(const Node& row, stream::ElementStyle& style) {
    if (openRow_)
        EndRow();
    const int first = Advance(row_, 1, limits_.rowCount);
    covered_.MoveToRow(first);

    // Office writes a run of empty rows as one, whose cells are those of the last.
    const int count = cells::RowRepeat(style.computed->GetMsoXlrowspan(), [&] {
        const AttrValue* written = row.AttributeNamed("mso-xlrowspan");
        return written ? CountOfText(written->value) : 1;
    });
    if (count > 1 && covered_.LowestRow() >= first)
        return E_FAIL;
    row_ = Advance(row_, count, limits_.rowCount);
    column_ = -1;

    // Assigned rather than emplaced: the row type is not yet complete where the optional is declared, and clang
    // then takes it for one without a default constructor.
    openRow_ = OpenRow{};
    OpenRow& open = *openRow_;
    open.first = first;
    open.style = &style;
    open.settings = &SettingsOf(row, style);
    open.height = open.settings->height;
    open.hasFormat = open.settings->format != nullptr;
    open.end = covered_.End();
    values_.BeginRow(rule_ == stream::ValueRule::Recognise, open.settings->hasAttributes);
    return S_OK;
}

// Rows mostly repeat the attributes of the row before, and so all that they say.
const stream::ElementStyle::RowSettings& KHtmlSheetWriter::SettingsOf(const Node& row, stream::ElementStyle& style) {
    if (style.row && IsKeyOf(style.row->attributes, row))
        return *style.row;
    rowKey_.clear();
    for (const AttrValue* attribute = row.attributes; attribute; attribute = attribute->next)
        rowKey_.append(attribute->name).append(1, '\0').append(attribute->value).append(1, '\0');

    const RefPtr<HtmlNode> tr = CreateHtmlElement(Html::Tr);
    for (const AttrValue* attribute = row.attributes; attribute; attribute = attribute->next)
        tr->SetAttributeByName(Utf8ToWide(attribute->name), WsString(Utf8ToWide(attribute->value)));
    tr->SetStyle(style.computed.Get());
    const layout::RowDescription description = layout::DescribeRow(*tr);
    stream::CellFormat* format = formats_.OfClass(description.info.className.View());
    if (format)
        formats_.HostIndexOf(*format);
    style.row = {rowKey_, layout::HeightOfRow(*tr), description.info, description.isHeightFixed, tr->HasAttributeList(),
                 format};
    return *style.row;
}

bool KHtmlSheetWriter::EndRow() {
    OpenRow& open = *openRow_;
    bool isFilled = true;
    // A hole in a row takes the look of the cell before it (cells::CellBeforeHole).
    const int end = std::min(open.end, limits_.columnCount);
    if (open.first == row_ && row_ < limits_.rowCount && placedCount_ < static_cast<size_t>(end)) {
        for (int column = 0; column < end; ++column) {
            if (CellAt(column) || covered_.AnyIn(column, column))
                continue;
            // This road holds the open row alone, and not the row above where the cell before a hole at column 0 is.
            const std::optional<ov::CellPosition> beforeHole =
                cells::CellBeforeHole({row_, column}, limits_.columnCount);
            if (!beforeHole || beforeHole->row != row_) {
                isFilled = false;
                break;
            }
            // Unless the text of a cell to its left runs over it, in a box without edges inside.
            const PlacedCell* owner = nullptr;
            int ownerColumn = column - 1;
            for (; ownerColumn >= 0 && !owner; --ownerColumn) {
                if (const PlacedCell* placed = CellAt(ownerColumn); placed && placed->isPlaced)
                    owner = placed;
            }
            PlacedCell placeholder;
            if (owner && owner->box && column <= owner->boxLast) {
                const cells::DroppedEdges dropped = cells::EdgesDroppedInBox(column, ownerColumn + 1, owner->boxLast);
                placeholder.format = &formats_.WithoutVerticalEdges(*owner->box, dropped.left, dropped.right);
                placeholder.hasClass = owner->hasClass;
                placeholder.isTd = owner->isTd;
            } else {
                const PlacedCell* before = CellAt(beforeHole->column);
                if (!cells::HoleTakesLookOf(before != nullptr, before && before->merged))
                    continue;
                placeholder = *before;
                placeholder.isPlaced = false;
                placeholder.box = nullptr;
            }
            Place(column, placeholder);
            values_.WriteBlank({row_, column}, placeholder.format,
                               cells::LeavesRowFormat(open.hasFormat, placeholder.hasClass), placeholder.isTd);
            NoteUsed({row_, column}, {row_, column});
            open.holdsContent |= placeholder.format && placeholder.format->model > 0;
        }
    }
    values_.EndRow();
    WriteRowRecords();
    WriteRowHyperlinks();
    openRow_.reset();
    // The cells stay allocated for the next row, which is mostly as wide.
    std::fill_n(rowCells_.begin(), std::exchange(placedEnd_, 0), PlacedCell{});
    placedCount_ = 0;
    return isFilled;
}

// The links go to the host with their row, so that the model never holds those of the whole page.
void KHtmlSheetWriter::WriteRowHyperlinks() {
    RFArrayNode<SsHpLink>& links = *sheet_->hyperlinks;
    if (links.empty())
        return;
    bookWriter_->WriteHyperlinks(*sheet_, kCellSheet);
    while (!links.empty())
        links.RemoveChild(links.Find(static_cast<int64_t>(links.size()) - 1));
}

void KHtmlSheetWriter::WriteRowRecords() {
    OpenRow& open = *openRow_;
    const BodyRowInfo& info = open.settings->info;
    stream::CellFormat* format = open.settings->format;
    const bool cellsHaveSay = open.tallestCell != kNoGridSize && !open.settings->isHeightFixed;
    for (int row = open.first; row <= std::min(row_, limits_.rowCount - 1); ++row) {
        SsRowInfo record;
        record.row = row;
        spreadsheet::FillRowRecord(info, record);
        if (row == row_ && cellsHaveSay)
            record.height = open.tallestCell;
        record.formatIndex = format ? format->model : kSsNoXf;
        const bool holdsContent = (row == row_ && open.holdsContent) || rowsWithContent_.erase(row) > 0;
        bookWriter_->WriteRow(*sheet_, kCellSheet, record, holdsContent);
        hasRowRecords_ = true;
    }
}

// What the cell asks of the height of its row and the width of its column.
// The sizes depend on the style, the cell's own height and the row's, so each style keeps those it last had with and
// without a height of the cell's own: cells mostly repeat the cell above.
[[gnu::always_inline]] inline void KHtmlSheetWriter::NoteSizes(const AttrValue* ownHeight, stream::ElementStyle& style,
                                                               stream::CellSpans spans) {
    OpenRow& open = *openRow_;
    std::optional<stream::ElementStyle::CellSizes>& known = ownHeight ? style.sizesWithHeight : style.sizes;
    const bool isKnown = known && known->row.twips == open.height.twips &&
                         known->row.isHidden == open.height.isHidden &&
                         (!ownHeight || known->ownHeight == ownHeight->value);
    if (!isKnown) [[unlikely]]
        known = SizesOf(ownHeight, style);
    NoteSizes(*known, spans);
}

stream::ElementStyle::CellSizes KHtmlSheetWriter::SizesOf(const AttrValue* ownHeight,
                                                          const stream::ElementStyle& style) {
    const layout::RowHeight row = openRow_->height;
    if (!scratchCell_)
        scratchCell_ = MakeRef<HtmlTD>();
    HtmlTD& td = *scratchCell_;
    td.RemoveAttribute(Attr::Height);
    if (ownHeight)
        td.SetAttribute(Attr::Height, WsString(Utf8ToWide(ownHeight->value)));
    td.SetStyle(style.computed.Get());
    return {row, layout::InheritRowHeight(td, row), layout::BoxWidth(td),
            ownHeight ? std::string(ownHeight->value) : std::string()};
}

[[gnu::always_inline]] inline void KHtmlSheetWriter::NoteSizes(const stream::ElementStyle::CellSizes& sizes,
                                                               stream::CellSpans spans) {
    if (spans.columns <= 1 && sizes.width && column_ < static_cast<int>(layout::kSheetColumns))
        layout::MergeSize(cellWidths_[static_cast<uint32_t>(column_)], *sizes.width);
    OpenRow& open = *openRow_;
    if (spans.rows == 1 && sizes.height != kNoGridSize)
        open.tallestCell = std::max(open.tallestCell, sizes.height / (row_ - open.first + 1));
}

void KHtmlSheetWriter::NoteAutoFilter(const stream::CellAttributes& attributes) {
    const auto text = [](const AttrValue* attribute) { return attribute ? Utf8ToWide(attribute->value) : WString(); };
    const WString filterText = text(attributes.filter), rangeText = text(attributes.filterRange),
                  valueText = text(attributes.filterValue);
    spreadsheet::ImportAutoFilter(row_, column_, {filterText, rangeText, valueText}, *sheet_->autoFilter);
}

bool KHtmlSheetWriter::HasClassOfItsOwn(const AttrValue* classAttribute, int column) const {
    const std::string_view className = classAttribute ? std::string_view(classAttribute->value) : std::string_view();
    const auto sharedWithRow = [&] {
        // The row's class is held as its selector.
        const WStringView rowSelector = openRow_->settings->info.className.View();
        return rowSelector.starts_with(u'.') && IsSameText(rowSelector.substr(1), className);
    };
    const auto sharedWithColumn = [&] {
        for (const layout::GtaColumn& columns : columns_) {
            if (static_cast<int>(columns.first) <= column && column <= static_cast<int>(columns.last))
                return IsSameText(columns.node->AttributeText(Attr::Class), className);
        }
        return false;
    };
    return cells::HasClassOfItsOwn(cells::NamesClass(className), sharedWithRow, sharedWithColumn);
}

stream::CellFormat* KHtmlSheetWriter::ColumnClassFormat(int column) {
    for (const layout::GtaColumn& columns : columns_) {
        if (static_cast<int>(columns.first) <= column && column <= static_cast<int>(columns.last)) {
            const WStringView className = columns.node->AttributeText(Attr::Class);
            // Formats of classes are known by their selectors.
            return className.empty() ? nullptr : formats_.OfClass(WString(u".").append(className));
        }
    }
    return nullptr;
}

// Runs for every cell, so all that it calls and that the compiler can see is put in line.
[[gnu::flatten]] HRESULT KHtmlSheetWriter::WriteCell(const Node& cell, const stream::CellAttributes& attributes,
                                                     stream::ElementStyle& style, stream::CellSpans spans,
                                                     const HtmlLexer& lexer) {
    if (!content_.Read(cell, style, lexer) || formats_.HasLostColor())
        return E_FAIL;
    // The book's names were written with its head.
    for (const WString& anchor : content_.AnchorNames()) {
        if (spreadsheet::MakesDefinedName(*modelBook_, anchor, definedNames_))
            return E_FAIL;
    }
    values_.NoteCell();
    column_ = std::min(covered_.NextFree(column_ + 1), limits_.columnCount);
    if (row_ == limits_.rowCount || column_ == limits_.columnCount)
        return S_FALSE;

    OpenRow& open = *openRow_;
    const AttrValue* classAttribute = attributes.className;
    const AttrValue* ownHeight = attributes.height;
    const stream::ValueAttributes& values = attributes.values;
    const bool hasClass = classAttribute && cells::NamesClass(std::string_view(classAttribute->value));
    const bool isMerged = (spans.columns > 1 && spans.merges) || spans.rows > 1;
    const bool isTd = cell.id == Html::Td;
    const int boxLast = spans.merges ? column_ : Advance(column_, spans.columns, limits_.columnCount) - 1;
    // A cell that shows text, or declares some, is not empty. The cells of a merged area take the first one's format.
    const bool mayBeEmpty = content_.Text().empty() || values.HasText();
    const bool showsPlaceFormat =
        !isMerged && !cells::TakesFormatOfContent(rule_ != stream::ValueRule::Recognise, mayBeEmpty,
                                                  [&] { return HasClassOfItsOwn(classAttribute, column_); });
    const stream::CellPlace place{.position = {row_, column_},
                                  .emptyDropsFormat = showsPlaceFormat,
                                  .isTd = isTd,
                                  .boxLast = boxLast,
                                  .leavesRowFormat = cells::LeavesRowFormat(open.hasFormat, hasClass),
                                  .columnFormat = showsPlaceFormat ? ColumnClassFormat(column_) : nullptr};
    const std::optional<stream::WrittenCell> written = values_.Write(place, values, content_, rule_);
    if (!written)
        return E_FAIL;
    NoteSizes(ownHeight, style, spans);
    open.holdsContent |= written->holdsContent;
    Place(column_, {written->look, hasClass, isMerged, isTd, /*isPlaced=*/true, written->box, boxLast});
    for (const stream::CellContent::Link& link : content_.Links())
        spreadsheet::AddHyperlink(*sheet_, row_, column_, link.href, link.tip);
    if (rule_ != stream::ValueRule::Recognise && attributes.HasFilter())
        NoteAutoFilter(attributes);
    NoteUsed({row_, column_}, {row_, column_});
    open.end = std::max(open.end, Advance(column_, spans.columns, limits_.columnCount));
    return spans.IsSingle() ? S_OK : MergeArea(spans, written->look, isTd);
}

// Each cell of a merged area takes the look of the first. Text that runs over empty cells to its
// right spans their columns without merging them.
HRESULT KHtmlSheetWriter::MergeArea(stream::CellSpans spans, stream::CellFormat* format, bool isTd) {
    constexpr int64_t kMostCoveredCells = 1 << 16;
    const int lastColumn = Advance(column_, spans.columns, limits_.columnCount) - 1;
    const int lastRow = spans.merges ? Advance(row_, spans.rows, limits_.rowCount) - 1 : row_;
    if (covered_.AnyIn(column_, lastColumn))
        return E_FAIL;
    const int first = std::exchange(column_, lastColumn);
    if (!spans.merges || (lastColumn == first && lastRow == row_))
        return S_FALSE;
    // So large an area is for the document road to weigh.
    if (int64_t{lastRow - row_ + 1} * (lastColumn - first + 1) > kMostCoveredCells)
        return E_FAIL;

    for (int row = row_; row <= lastRow; ++row) {
        for (int column = row == row_ ? first + 1 : first; column <= lastColumn; ++column)
            values_.WriteBlank({row, column}, format, false, isTd);
        if (row > row_ && format && format->model > 0)
            rowsWithContent_.insert(row);
    }
    for (int column = first; column <= lastColumn; ++column) {
        if (column > first)
            Place(column, {format, false, true, isTd});
        if (lastRow > row_)
            covered_.Cover(column, lastRow);
    }
    NoteUsed({row_, first}, {lastRow, lastColumn});
    return importer_.MergeRange(kCellSheet, row_, first, lastRow, lastColumn, ov::kNoFormat);
}
