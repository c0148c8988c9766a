#include "import/actions/spreadsheet/body/body_action.h"

#include <algorithm>
#include <utility>

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/body/cell_drawings.h"
#include "import/actions/spreadsheet/body/cell_importer.h"
#include "import/model/computed_style_format.h"

using namespace spreadsheet;

// The filter's header is the first row that has one of these attributes.
void spreadsheet::ImportAutoFilter(int32_t row, int32_t column, const AutoFilterAttributes& cell,
                                   SsAutoFilterTbl& table) {
    if (table.headerRow >= 0 && table.headerRow != row)
        return;
    if (cell.filter.empty() && cell.range.empty() && cell.value.empty())
        return;

    table.headerRow = row;
    if (table.range.IsEmpty())
        table.range = cell.range;
    SsAutoFilter& filter = table.Add();
    filter.column = column;
    filter.filter = cell.filter;
    filter.value = cell.value;
}

void spreadsheet::FillColumnRecord(const BodyColumnInfo& source, SsColInfo& column) {
    column.firstColumn = source.first;
    column.lastColumn = source.last;
    column.width = source.width;
    column.hidden = source.hidden;
    column.customWidth = source.widthSetByUser;
    column.outlineLevel = static_cast<uint8_t>(source.outlineLevel);
    column.outlineParent = source.outlineParent;
}

void spreadsheet::FillRowRecord(const BodyRowInfo& source, SsRowInfo& row) {
    row.height = source.height;
    row.hidden = source.hidden;
    row.customHeight = source.heightSetByUser;
    row.outlineLevel = static_cast<uint8_t>(source.outlineLevel);
    row.outlineParent = source.outlineParent;
}

namespace {

constexpr int32_t kLastColumn = 16383;

// A conditional comment in a page's head can bring a body of its own.
bool IsInHead(const RFNode* node) {
    while (node && node->Id() != Html::Head)
        node = node->Parent();
    return node != nullptr;
}

// A style's parent is found only when its rule came earlier.
void NamedStylesToXfs(SsBook& book, const StyleCollection& styles) {
    for (const StyleRecord& record : styles.Records()) {
        if (!record.style)
            continue;
        SsXfValues format = XfFromComputedStyle(*record.style, book);
        if (const SsXf* parent = book.formats->FindByStyleName(record.style->GetMsoStyleParent()))
            MergeXf(format, *parent, *book.fonts);
        format.SetStyleName(record.key);
        book.formats->SetStyleRecordXf(record.index, book.formats->FindOrAdd(format));
    }
}

SsXfIndex FormatOfSelector(const SsBook& book, WStringView selector) {
    const SsXf* format = selector.empty() ? nullptr : book.formats->FindByStyleName(selector);
    return format ? format->tableIndex : kSsNoXf;
}

// For a cell that has one of these attributes. Its attributes are read in one pass, where the first of an id counts,
// and only while the cell may be in the header.
void ImportAutoFilter(const SsCell& cell, const HtmlNode& element, SsAutoFilterTbl& table) {
    if (table.headerRow >= 0 && table.headerRow != cell.row)
        return;
    AutoFilterAttributes attributes;
    bool hasFilter = false;
    bool hasRange = false;
    bool hasValue = false;
    for (const HtmlAttr& attribute : element.Attributes()) {
        if (attribute.id == Attr::XAutoFilter && !std::exchange(hasFilter, true))
            attributes.filter = attribute.value.View();
        else if (attribute.id == Attr::XAutoFilterRange && !std::exchange(hasRange, true))
            attributes.range = attribute.value.View();
        else if (attribute.id == Attr::XAutoFilterValue && !std::exchange(hasValue, true))
            attributes.value = attribute.value.View();
    }
    if (hasFilter || hasRange || hasValue)
        spreadsheet::ImportAutoFilter(cell.row, cell.column, attributes, table);
}

// Most cells hold nothing but text: a cell that neither is nor has a link, a picture or a drawing, down to its
// grandchildren, needs no search for them.
bool MayHoldLinksOrDrawings(const RFNode& content) {
    const auto isSought = [](RFNodeID id) { return id == Html::A || id == Html::Img || IsDrawingElement(id); };
    if (isSought(content.Id()))
        return true;
    for (const RFNode& child : content.Children()) {
        if (child.HasChildren() || isSought(child.Id()))
            return true;
    }
    return false;
}

// A laid-out cell goes once it is in the sheet, which then grows into the room that the grid gives up.
void ImportGrid(BodyGrid& grid, SsBook& book, SsSheet& sheet, DefinedNames& names) {
    CellImporter cells(grid, book, sheet);
    for (; !grid.cells.empty(); grid.cells.pop_front()) {
        const BodyCell& area = grid.cells.front();
        if (!area.node) {
            cells.ImportPlaceholder(area);
            continue;
        }
        const SsCell& cell = cells.ImportCell(area);
        if (MayHoldLinksOrDrawings(*area.node)) {
            CollectCellLinks(cell, *area.node, sheet, names);
            ImportDrawings({cell.row, cell.column}, *area.node, sheet);
        }
        if (cells.LastCellNamesAutoFilter())
            ImportAutoFilter(cell, Expect<HtmlNode>(area.node), *sheet.autoFilter);
    }
}

void ImportRows(const BodyGrid& grid, const SsBook& book, SsSheet& sheet) {
    int32_t index = 0;
    WsString className;
    SsXfIndex format = kSsNoXf;
    for (const BodyRowInfo& source : grid.rows) {
        // One tr may stand for any number of rows.
        if (source.className != className)
            format = FormatOfSelector(book, source.className);
        className = source.className;

        SsRowInfo& row = sheet.rows->Add();
        row.row = index++;
        spreadsheet::FillRowRecord(source, row);
        row.formatIndex = format;
    }
}

void ImportColumns(const BodyGrid& grid, const SsBook& book, SsSheet& sheet) {
    for (const BodyColumnInfo& source : grid.columns) {
        SsColInfo& columns = sheet.columns->Add();
        spreadsheet::FillColumnRecord(source, columns);
        columns.formatIndex = FormatOfSelector(book, source.className);
    }
}

// The body's class formats all columns to the right of those that the page describes.
void ImportBodyClass(const HtmlBody& body, const SsBook& book, SsSheet& sheet) {
    const SsXfIndex format = FormatOfSelector(book, u"." + WString(body.AttributeText(Attr::Class)));
    int32_t lastDescribed = 0;
    for (const BodyColumnInfo& columns : body.Grid().columns)
        lastDescribed = std::max(lastDescribed, columns.last);
    if (format == kSsNoXf || lastDescribed >= kLastColumn)
        return;

    SsColInfo& rest = sheet.columns->Add();
    rest.firstColumn = lastDescribed + 1;
    rest.lastColumn = kLastColumn;
    rest.width = sheet.defaultColumnWidth;
    rest.formatIndex = format;
}

}  // namespace

void KActionSsBody::Execute(RFNode& source, RFNode* target, ITsfmBuilder& /*builder*/) {
    HtmlBody& body = Expect<HtmlBody>(&source);
    SsSheet& sheet = Expect<SsSheet>(target);
    SsBook& book = Expect<SsBook>(sheet.GetBook());
    if (IsInHead(&body))
        return;

    BodyGrid& grid = body.Grid();
    sheet.textTable |= grid.isTextTable;
    if (const StyleCollection* styles = StylesOfPage(&body))
        NamedStylesToXfs(book, *styles);
    ImportGrid(grid, book, sheet, names_);
    // What no cell took goes to the corner of the sheet.
    if (book.mayHoldDrawings)
        ImportDrawings({}, body, sheet);
    ImportRows(grid, book, sheet);
    ImportColumns(grid, book, sheet);
    ImportBodyClass(body, book, sheet);
}
