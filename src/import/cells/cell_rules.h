#pragma once

// The rules that decide what a cell of a page becomes: its value, its kind, its format and the look of the cells
// around it. Both import roads ask these, each from the facts it gathers its own way: the document road from the
// model of the whole page, the streaming road from one row of parse events. A rule for a cell is written here once.

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/text/text.h"
#include "import/cells/declared_value.h"
#include "import/cells/shown_text.h"
#include "nvo/number_format.h"
#include "ov/range.h"

namespace cells {

// What pages put into a cell that is meant to be empty.
inline constexpr WStringView kIdeographicSpace = u"\u3000";

// Empty text, or an ideographic space alone, is no value: the cell shows nothing.
constexpr bool IsNoValue(WStringView text) {
    return text.empty() || text == kIdeographicSpace;
}

// x:num counts on any element of any page, except beside the "###" of a column that was too narrow to show it. An
// empty x:num leaves the text as it is.
constexpr bool ExactNumberCounts(bool numberIsWritten, WStringView shown) {
    return numberIsWritten && shown.find(u'#') == WStringView::npos;
}

// A text that reads as a number stays text under a number format of one text section, or with a space at either
// edge, which is how a page keeps "007" or " 12" as written. `text` is not empty.
constexpr bool NumberStaysText(WStringView text, bool underTextFormat) {
    return underTextFormat || text.front() == u' ' || text.back() == u' ';
}

// Text outside any formatted element takes a format of its own when its text implies a number format, or a date would
// show as its serial number.
constexpr bool TakesBaseFormat(bool hasFormat, bool impliesNumberFormat) {
    return !hasFormat && impliesNumberFormat;
}

// An ordinary page has no other way to give a formula than as the cell's text: "=" and more, unless the text was
// quoted or the cell's number format is text.
constexpr bool IsTypedFormula(WStringView text, bool quoted, bool underTextFormat) {
    return text.size() > 1 && text.front() == u'=' && !quoted && !underTextFormat;
}

// A formula that the page writes as its own value gives no value: the cell stands for what the formula works out.
constexpr bool FormulaIsItsOwnValue(WStringView formula, WStringView value) {
    return formula == value;
}
// The same for a value of ASCII bytes.
constexpr bool FormulaIsItsOwnValue(WStringView formula, std::string_view asciiValue) {
    return std::ranges::equal(formula, asciiValue, [](char16_t wide, char c) { return wide == char16_t(c); });
}

// A declared text that begins with an apostrophe shows it no more: the apostrophe only said that it is text.
constexpr WStringView WithoutQuotePrefix(WStringView text, bool quoted) {
    return quoted && text.starts_with(u'\'') ? text.substr(1) : text;
}

// Which cells of an Excel page take their kind from their number format: a table cell that declares no value, in a
// table that does not declare all its cells text.
constexpr bool TakesKindFromNumberFormat(bool isTableCellOfExcelPage, bool declaresValue, bool isTextTable) {
    return isTableCellOfExcelPage && !declaresValue && !isTextTable;
}

// An undeclared cell takes its kind from its number format, as its shown text reads under that format: text under a
// text format, a number under a number format when it reads as one. Untyped otherwise, and for a format without a
// category.
SsValueKind RecogniseValueByFormat(const std::optional<ov::NumberCategory>& category, WStringView shown);

// How the shown texts of a page saved with its shown text alone are read back through their number formats. A page
// that declares its values has no reader, and its texts are read as they are written.
struct ShownTextReading {
    shown_text::ShownTextReader* reader = nullptr;
    WStringView numberFormat;
    shown_text::DisplayedSeparators separators;
};

// What an undeclared cell holds: its kind, and the text of its value when that is not the shown text.
struct UndeclaredValue {
    SsValueKind kind = SsValueKind::Untyped;
    std::optional<WString> text;
};

// The same rule with the reading of shown text: on a page saved with its shown text alone, a cell under any format
// but the text format holds the value that its format shows as its text, and stays untyped when none does.
UndeclaredValue RecogniseValueByFormat(const std::optional<ov::NumberCategory>& category, WStringView shown,
                                       const ShownTextReading& reading);

// A cell has a class when its class attribute names one: class="" names none, and leaves the cell as classless as
// one without the attribute, wherever its class is asked.
template <class Char>
constexpr bool NamesClass(std::basic_string_view<Char> className) {
    return !className.empty();
}

// A cell's class is its own unless its row or its column has the same one. The two are asked only as far as needed,
// since the cells of a row mostly have its class.
template <class SharedWithRow, class SharedWithColumn>
bool HasClassOfItsOwn(bool hasClass, SharedWithRow sharedWithRow, SharedWithColumn sharedWithColumn) {
    return hasClass && !sharedWithRow() && !sharedWithColumn();
}

// An empty cell of an Excel page shows the format of its row or column, unless it has a class of its own; any other
// cell takes the format of its content.
template <class OwnClass>
bool TakesFormatOfContent(bool excelPage, bool isEmpty, OwnClass hasClassOfItsOwn) {
    return !excelPage || !isEmpty || hasClassOfItsOwn();
}

// A cell without a class does not share the look of its row: where it has no format of its own it has that of
// "Normal".
constexpr bool LeavesRowFormat(bool rowHasFormat, bool hasClass) {
    return rowHasFormat && !hasClass;
}

// On a page without the Excel namespace a td wraps its text in a row of more than two cells. A row's attributes
// count as one of its cells, since the document holds them in a child of the row.
inline constexpr int kCellsOfAWideRow = 3;

constexpr bool WrapsByDefault(bool isTd, bool excelPage) {
    return isTd && !excelPage;
}

constexpr bool IsWideRow(int cellsOfRow) {
    return cellsOfRow >= kCellsOfAWideRow;
}

// The vertical edges that a cell of a box loses, when the text of the box's first cell runs over the empty cells to
// its right: the box is drawn with its left edge at its first column, its right edge at its last and none between.
struct DroppedEdges {
    bool left = false;
    bool right = false;
};

constexpr DroppedEdges EdgesDroppedInBox(int column, int firstColumn, int lastColumn) {
    return {.left = column > firstColumn, .right = column < lastColumn};
}

// A hole in a row, a position that no cell of the page takes, takes the look of the cell before it: the format that
// cell had from its content, before any number format that its text implies, and its class. The cell before is the
// one to its left, or for a hole at column 0 the last one of the row above; the first position of a sheet has none.
constexpr std::optional<ov::CellPosition> CellBeforeHole(ov::CellPosition hole, int columnCount) {
    if (hole.column > 0)
        return ov::CellPosition{hole.row, hole.column - 1};
    if (hole.row > 0)
        return ov::CellPosition{hole.row - 1, columnCount - 1};
    return std::nullopt;
}

// A cell of a merged area gives a hole nothing.
constexpr bool HoleTakesLookOf(bool beforeExists, bool beforeIsMerged) {
    return beforeExists && !beforeIsMerged;
}

}  // namespace cells
