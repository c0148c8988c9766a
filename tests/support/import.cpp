/*
 * Sends a file through the host with the test's own filter and turns the resulting workbook into
 * forms that are easy to compare. ImportPage goes by way of ImportFile, so a page in memory takes
 * the same path as a file on disk. The cell readers pick their sheet through CellsOf, and FormatAt
 * builds on CellAt, so a bad sheet number and a missing cell both surface as std::out_of_range.
 */
#include "support/import.h"

#include <sstream>

#include "host/formula/reference_text.h"
#include "host/json/book_json.h"
#include "support/files.h"
#include "win32/code_page.h"
#include "win32/number_text.h"

namespace {

// Quotes tell the text '12' from the number 12. A blank cell gives an empty string, which
// CellTexts takes as no value.
std::u16string ValueText(const host::Cell& cell) {
    switch (cell.type) {
    case host::CellType::Number:
        return DoubleToText(cell.number);
    case host::CellType::String:
        return u'\'' + std::u16string(cell.text) + u'\'';
    case host::CellType::Boolean:
        return cell.boolean ? u"TRUE" : u"FALSE";
    case host::CellType::Error:
        return GetErrorLiteral(cell.error);
    case host::CellType::Blank:
        break;
    }
    return {};
}

const host::CellStore& CellsOf(const host::Workbook& book, int sheet) {
    // A negative number becomes a huge size_t, so at() rejects it as well.
    return book.Sheets().at(static_cast<size_t>(sheet))->Data().cells;
}

}  // namespace

host::FilterExports LinkedFilter() {
    host::FilterExports exports;
#define OV_BIND_EXPORT(field, function) exports.field = &function;
    OV_FILTER_EXPORTS(OV_BIND_EXPORT)
#undef OV_BIND_EXPORT
    return exports;
}

KComPtr<host::Workbook> ImportFile(const std::string& path) {
    return host::Application(LinkedFilter()).Import(path);
}

KComPtr<host::Workbook> ImportPage(std::string_view page, std::string_view fileName) {
    // Must outlive the import, since the file goes away with it.
    const ScratchFolder folder;
    return ImportFile(folder.Write(fileName, page));
}

std::string ToJson(const host::Workbook& book) {
    std::ostringstream out;
    host::WriteBookJson(book, out);
    return out.str();
}

std::map<std::string, std::string> CellTexts(const host::Workbook& book, int sheet) {
    std::map<std::string, std::string> texts;
    const host::CellStore& cells = CellsOf(book, sheet);
    for (const host::CellRow& row : cells.Rows()) {
        for (const host::Cell& cell : row.cells) {
            std::u16string text = ValueText(cell);
            // A formula without a value stands alone, with no space before it.
            if (const char16_t* formula = cells.FormulaOf(row.index, cell))
                text.append(text.empty() ? u"" : u" ").append(formula);
            if (!text.empty())
                texts[host::CellName(row.index, cell.column)] = WideToUtf8(text);
        }
    }
    return texts;
}

const host::Cell& CellAt(const host::Workbook& book, std::string_view name, int sheet) {
    const std::optional<host::Area> area = host::ParseArea(Utf8ToWide(name));
    const host::Cell* cell = area ? CellsOf(book, sheet).Find(area->firstRow, area->firstColumn) : nullptr;
    return cell ? *cell : throw std::out_of_range("no cell " + std::string(name));
}

const host::CellFormat& FormatAt(const host::Workbook& book, std::string_view name, int sheet) {
    return book.Data().formats.At(CellAt(book, name, sheet).format);
}
