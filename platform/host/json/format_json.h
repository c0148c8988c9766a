// Fonts and cell formats as JSON.
#pragma once

#include <span>
#include <vector>

#include "host/book/workbook.h"
#include "host/json/json_writer.h"

namespace host {

inline constexpr const char* kHAligns[] = {"general", "left",    "center",        "right",
                                           "fill",    "justify", "center across", "distributed"};
inline constexpr const char* kVAligns[] = {"top", "center", "bottom", "justify", "distributed"};
inline constexpr const char* kReadingOrders[] = {"context", "left to right", "right to left"};

// Left out for "no colour" and "automatic".
void WritePaletteColor(JsonWriter& json, std::string_view key, int index, const Palette& palette);

// The field "font".
void WriteFont(JsonWriter& json, const XfFont& font, const Palette& palette);
// The field "runs", if there are any.
void WriteRuns(JsonWriter& json, std::span<const TextRun> runs, const Palette& palette);

// The fields of a format; those with their usual values are left out.
void WriteFormatFields(JsonWriter& json, const CellFormat& format, const Palette& palette);
// The fields that a conditional format changes, whatever their values.
void WriteChangedFields(JsonWriter& json, const CellFormat& format, const XfMask& changes, const Palette& palette);

// Numbers the formats that a book uses in the order of their first use, equal ones once. 0 is the default format.
class FormatList {
public:
    explicit FormatList(const Workbook& book);

    int NumberOf(int bookFormat) const { return numbers_[static_cast<size_t>(bookFormat)]; }
    // The fields "formats" and "styles".
    void Write(JsonWriter& json) const;

private:
    const BookData& book_;
    std::vector<int> numbers_;
    std::vector<const CellFormat*> used_;
};

}  // namespace host
