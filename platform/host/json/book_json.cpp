/*
 * Writes a workbook to a stream as a single JSON object, either in full or as three counts. A full
 * write puts the book-wide settings first, then the formats and names, and ends with the sheets.
 * The settings helpers here add their field to an object that the caller has already opened, and
 * add nothing when there is nothing unusual to tell. The format list has to exist before the
 * sheets are written, because each sheet is handed it.
 */
#include "host/json/book_json.h"

#include "host/json/sheet_json.h"
#include "host/json/view_json.h"

namespace host {
namespace {

constexpr const char* kCalcModes[] = {"automatic", "manual", "automatic except tables"};

void WriteCalculation(JsonWriter& json, const CalcSettings& calc) {
    const CalcSettings usual;
    if (calc == usual)
        return;
    json.Object("calculation", [&] {
        // The mode is written whenever the object is, even if another setting alone brought the
        // object about.
        json.Keyword("mode", calc.mode, kCalcModes);
        json.Flag("iterate", calc.iterate);
        json.FieldUnless("max_iterations", calc.maxIterations, usual.maxIterations);
        json.FieldUnless("max_change", calc.maxChange, usual.maxChange);
        json.Flag("r1c1", calc.r1c1);
        json.Flag("precision_as_displayed", calc.precisionAsDisplayed);
    });
}

void WriteProtection(JsonWriter& json, ov::BookProtectionFlags protection) {
    if (!protection.enabled)
        return;
    json.Object("protection", [&] {
        // Both are written even when false, so that a protected book also says what its protection
        // leaves open.
        json.Field<bool>("structure", protection.structure);
        json.Field<bool>("windows", protection.windows);
    });
}

// The entries that differ from a new book's.
void WritePalette(JsonWriter& json, const Palette& palette) {
    const Palette usual;
    if (palette.colors == usual.colors)
        return;
    json.Object("palette", [&] {
        for (size_t index = 0; index < palette.colors.size(); ++index) {
            // The key is the index in the palette, so a reader can place an entry although its
            // unchanged neighbours are skipped.
            if (palette.colors[index] != usual.colors[index])
                json.Color(std::to_string(index), palette.colors[index]);
        }
    });
}

void WriteNames(JsonWriter& json, const Workbook& book) {
    json.List("names", book.Names(), [&](const DefinedName& name) {
        json.Object([&] {
            json.Text("name", name.name);
            json.Text("formula", name.formula);
            // Without a sheet at this index the field is left out, and the name stands without a
            // scope.
            if (const Sheet* scope = book.SheetAt(name.sheet))
                json.Text("sheet", scope->Data().name);
            json.Flag("hidden", name.hidden);
        });
    });
}

void WriteBookFields(JsonWriter& json, const Workbook& book) {
    json.Field("restarts", book.Restarts());
    WriteBookWindow(json, book);
    WriteProtection(json, book.Data().protection);
    WriteCalculation(json, book.Data().calc);
    json.Flag("fit_columns", (book.Options().flags & ov::BookOptionWord::kFitColumns) != 0);
    json.Flag("fit_rows", (book.Options().flags & ov::BookOptionWord::kFitRows) != 0);
    WritePalette(json, book.Data().palette);

    // The constructor walks through all the sheets to number their formats, so one list is made
    // here and shared.
    const FormatList formats(book);
    formats.Write(json);
    WriteNames(json, book);
    const auto writeSheets = [&] {
        for (const KComPtr<Sheet>& sheet : book.Sheets())
            WriteSheet(json, *sheet, formats);
    };
    // Unlike a list, the array is written even for a book without sheets.
    json.Array("sheets", writeSheets, JsonLayout::Lines);
}

}  // namespace

void WriteBookJson(const Workbook& book, std::ostream& out) {
    JsonWriter json(out);
    json.Object([&] { WriteBookFields(json, book); }, JsonLayout::Lines);
    json.Finish();
}

void WriteSummaryJson(const Workbook& book, std::ostream& out) {
    JsonWriter json(out);
    json.Object([&] {
        json.Field("sheets", book.Sheets().size());
        json.Field("cells", book.CellCount());
        json.Field("restarts", book.Restarts());
    });
    json.Finish();
}

}  // namespace host
