/*
 * Writes a sheet as one JSON object, with the fields in the order of the calls in
 * WriteSheetFields: first the name, options, cells, merges, columns and rows, then links, rules,
 * view, page setup and drawings. One JsonWriter passes through all the helpers, so moving a call
 * moves its field in the output. Cells and lines name their formats by numbers from the caller's
 * FormatList, while colours are resolved with the palette of the sheet's book. Rows count from
 * zero in the data and from one in the names that are written.
 */
#include "host/json/sheet_json.h"

#include "host/drawing/drawing_json.h"
#include "host/formula/reference_text.h"
#include "host/json/page_setup_json.h"
#include "host/json/rules_json.h"
#include "host/json/view_json.h"
#include "host/services/hyperlinks.h"

namespace host {
namespace {

// The names go with the values of CellType by position, so a change in the order there needs the
// same change here.
constexpr const char* kCellTypes[] = {"blank", "number", "string", "boolean", "error"};
constexpr const char* kVisibilities[] = {"visible", "hidden", "very hidden"};

// A blank cell gets its type but no value; an error gives its literal in place of its code.
void WriteValue(JsonWriter& json, const Cell& cell) {
    json.Keyword("type", cell.type, kCellTypes);
    switch (cell.type) {
    case CellType::Blank:
        return;
    case CellType::Number:
        return json.Field("value", cell.number);
    case CellType::String:
        return json.Field("value", cell.text);
    case CellType::Boolean:
        return json.Field("value", cell.boolean);
    case CellType::Error:
        return json.Field("value", GetErrorLiteral(cell.error));
    }
}

// The row comes separately from the cell, which supplies only its column. Formula, array area and
// runs are not taken from the cell either but looked up in the CellStore by row.
void WriteCell(JsonWriter& json, const Sheet& sheet, int row, const Cell& cell, const FormatList& formats) {
    const CellStore& cells = sheet.Data().cells;
    json.Object([&] {
        json.Field("ref", CellName(row, cell.column));
        WriteValue(json, cell);
        json.Flag("quoted", cell.quoted);
        if (const char16_t* formula = cells.FormulaOf(row, cell))
            json.Field("formula", formula);
        if (const Area* area = cells.ArrayAreaOf(row, cell.column))
            json.Field("array_range", AreaName(*area));
        json.Field("format", formats.NumberOf(cell.format));
        WriteRuns(json, cells.RunsOf(row, cell.column), sheet.Book().Data().palette);
    });
}

// The rows are flattened into a single list; a row without cells adds nothing to it.
void WriteCells(JsonWriter& json, const Sheet& sheet, const FormatList& formats) {
    json.List("cells", sheet.Data().cells.Rows(), [&](const CellRow& row) {
        for (const Cell& cell : row.cells)
            WriteCell(json, sheet, row.index, cell, formats);
    });
}

// Row 0 is named "1". The signature is that of nameOf in WriteLines, which takes this or
// ColumnName.
std::string RowName(int row) {
    return std::to_string(row + 1);
}

// Each run of lines gives one object. Its range names both ends even for a single line: rows 0 to
// 4 give "1:5", row 2 alone gives "3:3".
void WriteLines(JsonWriter& json, std::string_view key, std::string_view sizeKey, const LineTable& lines,
                std::string (*nameOf)(int), const FormatList& formats) {
    json.List(key, lines.Runs(), [&](const LineRun& run) {
        json.Object([&] {
            json.Field("range", nameOf(run.first) + ':' + nameOf(run.last));
            json.Points(sizeKey, run.info.size);
            json.Flag("automatic", !run.info.customSize);
            json.Flag("hidden", run.info.hidden);
            json.FieldUnless<int>("outline_level", run.info.outlineLevel, 0);
            json.Flag("collapsed", run.info.collapsed);
            // kNoFormat is ruled out before the lookup, as it stands for no format at all. Number
            // 0 is left out too, so in the output a line with format 0 looks like one without a
            // format.
            if (run.info.format != RowColInfo::kNoFormat)
                json.FieldUnless("format", formats.NumberOf(run.info.format), 0);
        });
    });
}

void WriteHyperlinks(JsonWriter& json, const Sheet& sheet) {
    const auto* hyperlinks = sheet.Service<Hyperlinks>(ov::CalcSheetService::Hyperlinks);
    if (!hyperlinks)
        return;
    json.List("hyperlinks", hyperlinks->Links(), [&](const Link& link) {
        json.Object([&] {
            json.Field("ref", AreaName(link.area));
            json.Field("address", link.address);
            json.Field("location", link.location);
            json.Field("tip", link.tip);
            json.Text("text", link.text);
        });
    });
}

void WriteOptions(JsonWriter& json, const SheetData& sheet, const Palette& palette) {
    if (sheet.kind == ov::SheetKind::Chart)
        json.Field("kind", "chart");
    json.KeywordUnless("visibility", sheet.visibility, ov::SheetVisibility::Visible, kVisibilities);
    WritePaletteColor(json, "tab_color", sheet.tabColor, palette);
    if (sheet.announcedArea)
        json.Field("used_range", AreaName(*sheet.announcedArea));
    // Sizes equal to the defaults are left out, so whoever reads the output has to assume the same
    // kDefaultColumnWidth and kDefaultRowHeight.
    if (sheet.standardWidth != kDefaultColumnWidth)
        json.Points("default_column_width", sheet.standardWidth);
    if (sheet.defaultRowHeight != kDefaultRowHeight)
        json.Points("default_row_height", sheet.defaultRowHeight);
    json.Flag("fixed_default_row_height", sheet.unsynced);
    json.Flag("rows_hidden_by_default", sheet.zeroHeight);
    json.Flag("automatic_outline_styles", sheet.flags.automaticOutlineStyles);
    json.FieldUnless<bool>("summary_rows_below", sheet.flags.summaryRowsBelow, true);
    json.FieldUnless<bool>("summary_columns_right", sheet.flags.summaryColumnsRight, true);
}

void WriteSheetFields(JsonWriter& json, const Sheet& sheet, const FormatList& formats) {
    const SheetData& data = sheet.Data();
    json.Text("name", data.name);
    WriteOptions(json, data, sheet.Book().Data().palette);
    WriteCells(json, sheet, formats);
    json.List(
        "merges", data.merges.Areas(), [&](const Area& area) { json.Value(AreaName(area)); }, JsonLayout::OneLine);
    WriteLines(json, "columns", "width", data.columns, ColumnName, formats);
    WriteLines(json, "rows", "height", data.rows, RowName, formats);
    WriteHyperlinks(json, sheet);
    WriteValidations(json, sheet);
    WriteConditionalFormats(json, sheet);
    WriteAutoFilter(json, sheet);
    WriteSheetProtection(json, sheet);
    WriteSheetView(json, sheet);
    WritePageSetup(json, sheet);
    WriteDrawings(json, sheet);
}

}  // namespace

void WriteSheet(JsonWriter& json, const Sheet& sheet, const FormatList& formats) {
    json.Object([&] { WriteSheetFields(json, sheet, formats); }, JsonLayout::Lines);
}

}  // namespace host
