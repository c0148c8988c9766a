/*
 * Writes how a sheet prints as one object: paper and margins, print options, header and footer,
 * then print areas, titles and page breaks. A sheet without the service, or with settings equal to
 * a new one's, gets no field at all. Inside the object most settings are measured against a
 * default page, so what is missing there has its usual value.
 */
#include "host/json/page_setup_json.h"

#include "host/formula/reference_text.h"
#include "host/services/page_setup.h"

namespace host {
namespace {

constexpr const char* kOrientations[] = {"landscape", "portrait"};
constexpr const char* kPrintErrors[] = {"as shown", "blank", "dash", "#N/A"};
constexpr const char* kPrintComments[] = {"none", "at the end", "in place"};
// Supplies the usual values to compare with, so a changed default in the page record changes which
// fields are left out.
constexpr ov::PageData kUsualPage;

void WritePaper(JsonWriter& json, const ov::PageData& page) {
    // The orientation and the margins are written whatever their values, once the object itself
    // is.
    json.Keyword("orientation", page.orientation, kOrientations);
    json.FieldUnless("paper_size", page.paperSize, kUsualPage.paperSize);
    json.Object("margins", [&] {
        json.Points("left", page.leftMargin);
        json.Points("right", page.rightMargin);
        json.Points("top", page.topMargin);
        json.Points("bottom", page.bottomMargin);
        json.Points("header", page.headerMargin);
        json.Points("footer", page.footerMargin);
    });
    json.Flag("center_horizontally", page.centerHorizontally);
    json.Flag("center_vertically", page.centerVertically);
    json.FieldUnless("scale", page.scale, kUsualPage.scale);
    json.Flag("fit_to_page", page.fitToPage);
    // The two counts go together: if one of them is unusual or fitting is on, both are written. A
    // page that is fitted with the usual counts therefore still names them.
    if (page.fitToPage || page.fitWidth != kUsualPage.fitWidth || page.fitHeight != kUsualPage.fitHeight) {
        json.Field("pages_wide", page.fitWidth);
        json.Field("pages_tall", page.fitHeight);
    }
}

void WritePrintOptions(JsonWriter& json, const ov::PageData& page) {
    json.FieldUnless("first_page_number", page.firstPageNumber, kUsualPage.firstPageNumber);
    json.FieldUnless("horizontal_dpi", page.horizontalResolution, kUsualPage.horizontalResolution);
    json.FieldUnless("vertical_dpi", page.verticalResolution, kUsualPage.verticalResolution);
    json.Flag("gridlines", page.printGridlines);
    json.Flag("headings", page.printHeadings);
    json.Flag("black_and_white", page.blackAndWhite);
    json.Flag("draft", page.draftQuality);
    // The record holds the opposite setting, so the flag appears when pages do not run down first.
    json.Flag("over_then_down", !page.downThenOver);
    json.KeywordUnless("comments", page.printComments, kUsualPage.printComments, kPrintComments);
    json.KeywordUnless("errors", page.printErrors, kUsualPage.printErrors, kPrintErrors);
}

void WriteSections(JsonWriter& json, std::string_view key, const HeaderOrFooter& sections) {
    // A header with all three sections empty would otherwise leave an empty object.
    if (sections == HeaderOrFooter())
        return;
    json.Object(key, [&] {
        json.Text("left", sections.left);
        json.Text("center", sections.center);
        json.Text("right", sections.right);
    });
}

void WriteAreas(JsonWriter& json, const PageSetupData& setup) {
    // With no print area the joined names are an empty string, which leaves the field out.
    json.FieldUnless("print_area", AreaNames(setup.printArea), "");
    // Rows are counted from zero inside and from one in the output, so first row 0 and last row 2
    // give "1:3".
    if (const std::optional<Area>& rows = setup.titleRows)
        json.Field("title_rows", std::to_string(rows->firstRow + 1) + ':' + std::to_string(rows->lastRow + 1));
    if (const std::optional<Area>& columns = setup.titleColumns)
        json.Field("title_columns", ColumnName(columns->firstColumn) + ':' + ColumnName(columns->lastColumn));
    // A stored break at row 9 is written as 10, in the numbering that the user sees.
    const auto writeRow = [&](int row) { json.Value(row + 1); };
    const auto writeColumn = [&](int column) { json.Value(ColumnName(column)); };
    json.List("breaks_after_rows", setup.rowBreaks, writeRow, JsonLayout::OneLine);
    json.List("breaks_after_columns", setup.columnBreaks, writeColumn, JsonLayout::OneLine);
}

}  // namespace

void WritePageSetup(JsonWriter& json, const Sheet& sheet) {
    const auto* service = sheet.Service<PageSetup>(ov::SheetService::PageSetup);
    // The null check has to come first, since a sheet may have no such service.
    if (!service || service->Data() == PageSetupData())
        return;
    const PageSetupData& setup = service->Data();
    const auto writeFields = [&] {
        WritePaper(json, setup.page);
        WritePrintOptions(json, setup.page);
        WriteSections(json, "header", setup.header);
        WriteSections(json, "footer", setup.footer);
        WriteAreas(json, setup);
    };
    json.Object("page_setup", writeFields, JsonLayout::Lines);
}

}  // namespace host
