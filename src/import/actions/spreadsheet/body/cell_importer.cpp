/*
 * Turns the areas of a body's grid into cells of the sheet. The text, its runs and its format come
 * from CellText, declared values come from the attributes of Excel cells, and a kind that nothing
 * declared is read back through the number format. ImportCell leaves a box behind when a cell's
 * text runs over further columns, and ImportPlaceholder reads that box or the cell before the
 * hole, so a hole has to come after the cell whose look it takes. Making a cell can move others of
 * its row, so cells are looked up again by position after that.
 */
#include "import/actions/spreadsheet/body/cell_importer.h"

#include <algorithm>
#include <utility>

#include "import/cells/cell_rules.h"
#include "import/cells/declared_value.h"
#include "import/model/number_format.h"

namespace spreadsheet {
namespace {

// Also finds the first x:num, as GetAttribute would, in the same pass.
DeclaredValue ReadDeclaredValue(const HtmlNode& element, const HtmlAttr*& number) {
    DeclaredValue declared;
    for (const HtmlAttr& attribute : element.Attributes()) {
        if (attribute.id == Attr::XNum && !number)
            number = &attribute;
        declared.Read(attribute.id, attribute.value);
    }
    return declared;
}

// The texts move into the cell; the value's text stays behind, for the cell's text to be chosen.
void StoreDeclaredValue(SsCell& cell, DeclaredValue& declared) {
    cell.kind = declared.kind;
    cell.isFormula = declared.isFormula;
    cell.quoted = declared.quoted;
    cell.className = std::move(declared.className);
    // An array range counts only together with a formula; without one it goes no further than
    // this.
    if (declared.formula.IsEmpty())
        return;
    cell.SetFormula(std::move(declared.formula));
    cell.SetArrayRange(std::move(declared.arrayRange));
}

// Mostly the text is the number's value already, and needs no search.
void ApplyExactNumber(WsString& text, const HtmlAttr* number) {
    if (number && !(text == number->value) && cells::ExactNumberCounts(!number->value.IsEmpty(), text.View()))
        text = number->value;
}

// ".xl24" matches the class "xl24". The comparison is exact, so case counts and "td.xl24" does not
// match.
bool IsSelectorOfClass(WStringView selector, WStringView className) {
    return selector.starts_with(u'.') && selector.substr(1) == className;
}

}  // namespace

// Whether the page shows its text alone is decided once here, over all cells of the grid, so the
// grid has to be complete before the importer is made. It is kept by reference and must outlive
// the importer.
CellImporter::CellImporter(const BodyGrid& grid, SsBook& book, SsSheet& sheet)
    : grid_(grid),
      book_(book),
      sheet_(sheet),
      showsTextAlone_(book.excelNamespace && !shown_text::DeclaresCellValues(grid.cells)) {}

const SsCell& CellImporter::ImportCell(const BodyCell& area) {
    const auto row = static_cast<int32_t>(area.row);
    const auto column = static_cast<int32_t>(area.column);
    // A pointer rather than a reference, because it is set anew after a merge.
    SsCell* cell = &sheet_.grid->GetCell(row, column);
    ImportCellContent(*cell, *area.node);
    if (area.rowSpan > 1 || area.columnSpan > 1) {
        // The whole range takes the format of the text gathered last, so this has to follow
        // ImportCellContent and come before the next Collect.
        AddMergedRange(*cell, area, text_.Format());
        // The merged range may have given the row cells that moved this one.
        cell = sheet_.grid->FindCell(row, column);
    }
    // Comes after the merge, which overwrites the format that the edges are taken from.
    OpenBox(*cell, area);
    return *cell;
}

// A browser draws the cell's box over all of its columns: the left edge at the first, the right edge at the last,
// the top and bottom edges all along, and no vertical edge between them.
void CellImporter::OpenBox(SsCell& cell, const BodyCell& area) {
    // Cleared first, so that the box of an earlier cell cannot reach the holes after this one.
    box_ = {};
    if (area.boxColumns <= area.columnSpan || cell.formatIndex == kSsNoXf)
        return;
    // A cell in column 2 with three box columns gives a box from 2 to 4, and Holds then answers
    // for columns 3 and 4. The format kept here still has both vertical edges, since the last
    // column needs the right one that the first cell loses below.
    box_ = {.row = cell.row,
            .firstColumn = cell.column,
            .lastColumn = cell.column + static_cast<int32_t>(area.boxColumns) - 1,
            .format = cell.formatIndex};
    const cells::DroppedEdges dropped = cells::EdgesDroppedInBox(cell.column, box_.firstColumn, box_.lastColumn);
    cell.formatIndex = WithoutVerticalEdges(box_.format, dropped.left, dropped.right);
}

// The qualified name reaches the free function; the plain name would find this member, which takes
// no book.
SsXfIndex CellImporter::WithoutVerticalEdges(SsXfIndex format, bool left, bool right) {
    return spreadsheet::WithoutVerticalEdges(book_, format, left, right);
}

SsXfIndex WithoutVerticalEdges(SsBook& book, SsXfIndex format, bool left, bool right) {
    const SsXf* source = book.formats->Find(format);
    // An index without a record comes back unchanged.
    if (!source)
        return format;
    // Works on a copy, because other cells may use the same record; the result is looked up or
    // added as a format of its own.
    SsXfValues values = *source;
    if (left && values.Border(ov::BorderSide::Left).style != ov::LineStyle::None)
        values.SetBorderStyle(ov::BorderSide::Left, ov::LineStyle::None);
    if (right && values.Border(ov::BorderSide::Right).style != ov::LineStyle::None)
        values.SetBorderStyle(ov::BorderSide::Right, ov::LineStyle::None);
    return book.formats->FindOrAdd(values);
}

void CellImporter::ImportPlaceholder(const BodyCell& area) {
    const auto row = static_cast<int32_t>(area.row);
    const auto column = static_cast<int32_t>(area.column);
    // The box goes before the rule for holes. With a box from 2 to 4, column 3 loses both vertical
    // edges and column 4 keeps the right one.
    if (box_.Holds(row, column)) {
        SsCell& cell = sheet_.grid->GetCell(row, column);
        const cells::DroppedEdges dropped = cells::EdgesDroppedInBox(column, box_.firstColumn, box_.lastColumn);
        cell.formatIndex = WithoutVerticalEdges(box_.format, dropped.left, dropped.right);
        // Looked up after GetCell, which may have moved the first cell.
        if (const SsCell* first = sheet_.grid->FindCell(row, box_.firstColumn))
            cell.className = first->className;
        return;
    }
    // Value recognition comes later, so the format is still the one that the content gave.
    const std::optional<ov::CellPosition> before =
        cells::CellBeforeHole({row, column}, static_cast<int32_t>(grid_.columnCount));
    // Stays null both when no place comes before the hole and when that place has no cell.
    const SsCell* previous = before ? sheet_.grid->FindCell(before->row, before->column) : nullptr;
    if (!cells::HoleTakesLookOf(previous != nullptr, previous && previous->merged))
        return;
    // Taken before the new cell can move the one before it.
    const SsXfIndex format = previous->formatIndex;
    WsString className = previous->className;
    SsCell& cell = sheet_.grid->GetCell(row, column);
    cell.formatIndex = format;
    cell.className = std::move(className);
}

// The order matters: a declared text goes before the shown one, x:num may replace either, the
// quote prefix is then dropped, and the runs are cut to what remains. Recognition comes last
// because it reads the final text and format.
void CellImporter::ImportCellContent(SsCell& cell, RFNode& node) {
    text_.Collect(node);

    const HtmlNode* element = NodeCast<HtmlNode>(&node);
    const bool isExcelCell = book_.excelNamespace && element && IsTableCell(node);
    const HtmlAttr* number = nullptr;
    DeclaredValue declared = isExcelCell ? ReadDeclaredValue(*element, number) : DeclaredValue();
    StoreDeclaredValue(cell, declared);
    namesAutoFilter_ = declared.namesAutoFilter;
    const bool isGiven = declared.IsGiven();
    cell.text = declared.text.IsEmpty() ? text_.Text() : std::move(declared.text);
    // Elements that are not Excel cells skip ReadDeclaredValue, so their x:num is looked up here.
    if (element && !isExcelCell)
        number = element->GetAttribute(Attr::XNum);
    ApplyExactNumber(cell.text, number);
    if (const WStringView shown = cells::WithoutQuotePrefix(cell.text.View(), cell.quoted);
        shown.size() != cell.text.Length())
        cell.text = shown;
    // Runs that start at or past the end of the final text are left out: a text of length 4 keeps
    // a run starting at 3 but not one at 4.
    cell.SetRuns(text_.FurtherRuns(cell.text.Length()));

    // The class check is passed as a callable, so rows and columns are searched only if the rule
    // asks for it.
    if (cells::TakesFormatOfContent(book_.excelNamespace, cell.text.IsEmpty(), [&] { return HasClassOfItsOwn(cell); }))
        cell.formatIndex = text_.Format();
    if (cells::TakesKindFromNumberFormat(isExcelCell, isGiven, sheet_.textTable))
        RecogniseValueByFormat(cell, node);
}

void CellImporter::AddMergedRange(const SsCell& owner, const BodyCell& area, SsXfIndex format) {
    SsMergeCell& merge = sheet_.merges->Add();
    // The loops below run on this copy of the owner's place, since GetCell can move the owner
    // while the range is filled.
    merge.firstRow = owner.row;
    merge.firstColumn = owner.column;
    merge.rowCount = static_cast<int32_t>(area.rowSpan);
    merge.columnCount = static_cast<int32_t>(area.columnSpan);
    for (int32_t row = merge.firstRow; row < merge.firstRow + merge.rowCount; ++row) {
        for (int32_t column = merge.firstColumn; column < merge.firstColumn + merge.columnCount; ++column) {
            // Creates the covered cells too: two rows by three columns at row 4, column 1 marks
            // six cells, in rows 4 to 5 and columns 1 to 3. ImportPlaceholder later reads the
            // mark.
            SsCell& cell = sheet_.grid->GetCell(row, column);
            cell.formatIndex = format;
            cell.merged = true;
        }
    }
}

bool CellImporter::HasClassOfItsOwn(const SsCell& cell) const {
    const auto sharedWithRow = [&] {
        return cell.row < std::ssize(grid_.rows) && IsSelectorOfClass(grid_.rows[cell.row].className, cell.className);
    };
    const auto sharedWithColumn = [&] {
        // The search needs the columns in ascending order of their last index. It finds the first
        // entry that ends at or after the cell, which may still start beyond it: with entries 0 to
        // 1 and 4 to 6, column 3 finds the second, and the check of its first column rejects it.
        const auto columns = std::ranges::lower_bound(grid_.columns, cell.column, {}, &BodyColumnInfo::last);
        return columns != grid_.columns.end() && columns->first <= cell.column &&
               IsSelectorOfClass(columns->className, cell.className);
    };
    return cells::HasClassOfItsOwn(cells::NamesClass(cell.className.View()), sharedWithRow, sharedWithColumn);
}

void CellImporter::RecogniseValueByFormat(SsCell& cell, const RFNode& node) {
    const SsXf* format = book_.formats->Find(cell.formatIndex);
    cells::ShownTextReading reading;
    // Otherwise the reading stays empty, and the text is judged by its category alone.
    if (showsTextAlone_ && format)
        reading = {&shownText_, format->numberFormat, SeparatorsOf(node)};
    cells::UndeclaredValue value =
        cells::RecogniseValueByFormat(format ? CategoryOf(*format) : std::nullopt, cell.text.View(), reading);
    cell.kind = value.kind;
    if (value.text)
        cell.text = *value.text;
}

// The page sets them on its tables' style.
shown_text::DisplayedSeparators CellImporter::SeparatorsOf(const RFNode& cell) {
    const RFNode* table = cell.Parent();
    // Stops at the innermost table, so the cells of a nested table use that table's separators.
    while (table && table->Id() != Html::Table)
        table = table->Parent();
    // Neighbouring cells mostly share a table, so the style is read again only when the table
    // changes. Tables are told apart by address, so the nodes must stay in place while the
    // importer is in use.
    if (table != separatorsTable_) {
        separatorsTable_ = table;
        const HtmlNode* element = NodeCast<HtmlNode>(table);
        separators_ = shown_text::SeparatorsOfTable(element ? element->GetStyle() : nullptr);
    }
    return separators_;
}

std::optional<ov::NumberCategory> CellImporter::CategoryOf(const SsXf& format) {
    auto found = categories_.find(format.tableIndex);
    // A format without a category is remembered as well, so its number format is not examined
    // again for each cell.
    if (found == categories_.end())
        found = categories_.emplace(format.tableIndex, CategoryOfNumberFormat(format.numberFormat)).first;
    return found->second;
}

}  // namespace spreadsheet
