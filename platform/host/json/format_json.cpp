/*
 * Turns fonts, fills, borders and alignment into JSON fields, and gathers the formats that a book
 * uses into one numbered list. The writers add fields to an object that is already open and
 * resolve colour indexes through the book's palette, leaving out a colour that resolves to
 * nothing. Font fields are chosen by a mask, so cell formats, text runs and conditional formats
 * share one routine. The list does its numbering when it is constructed, by visiting the cells,
 * columns and rows of every sheet; writing it later prints the entries in that same order, so an
 * entry's position in the array is its number.
 */
#include "host/json/format_json.h"

#include <algorithm>
#include <unordered_map>

namespace host {
namespace {

using ov::XfField;

// The tables below are indexed by the code of their enum, so their words must keep the order of
// its values.
constexpr const char* kUnderlines[] = {"none", "single", "double", "single accounting", "double accounting"};
constexpr const char* kEscapements[] = {"baseline", "superscript", "subscript"};
constexpr const char* kSides[] = {"left", "right", "top", "bottom", "diagonal_up", "diagonal_down"};
constexpr const char* kLineStyles[] = {"none",
                                       "thin",
                                       "medium",
                                       "dashed",
                                       "dotted",
                                       "thick",
                                       "double",
                                       "hair",
                                       "medium dashed",
                                       "dash dot",
                                       "medium dash dot",
                                       "dash dot dot",
                                       "medium dash dot dot",
                                       "slanted dash dot"};
constexpr const char* kPatterns[] = {"none",
                                     "solid",
                                     "50% gray",
                                     "75% gray",
                                     "25% gray",
                                     "horizontal stripe",
                                     "vertical stripe",
                                     "reverse diagonal stripe",
                                     "diagonal stripe",
                                     "diagonal cross",
                                     "thick diagonal cross",
                                     "thin horizontal stripe",
                                     "thin vertical stripe",
                                     "thin reverse diagonal stripe",
                                     "thin diagonal stripe",
                                     "thin horizontal cross",
                                     "thin diagonal cross",
                                     "12.5% gray",
                                     "6.25% gray"};

constexpr int kRightAngle = 90;

// The fields of a font that are worth a word: its face and size, and whatever is not plain.
XfMask NotableFields(const XfFont& font) {
    // The colour is asked for in every case, but an automatic one still produces no field, because
    // the palette has no colour to give for it.
    XfMask mask;
    mask.Set(XfField::FontFace);
    mask.Set(XfField::FontHeight);
    mask.Set(XfField::FontColor);
    mask.Set(XfField::FontBold, font.bold);
    mask.Set(XfField::FontItalic, font.italic);
    mask.Set(XfField::FontStrikeThrough, font.strikeThrough);
    mask.Set(XfField::FontUnderline, font.underline != ov::Underline::None);
    mask.Set(XfField::FontEscapement, font.escapement != ov::Escapement::None);
    return mask;
}

// The mask alone decides what is written, not the values. With a mask of changes, a font that
// turns bold off therefore gives "bold": false, while the mask of notable fields would leave bold
// out.
void WriteFontFields(JsonWriter& json, const XfFont& font, const XfMask& fields, const Palette& palette) {
    if (fields.Has(XfField::FontFace))
        json.Field("name", font.face);
    if (fields.Has(XfField::FontHeight))
        json.Points("size", font.height);
    if (fields.Has(XfField::FontBold))
        json.Field("bold", font.bold);
    if (fields.Has(XfField::FontItalic))
        json.Field("italic", font.italic);
    if (fields.Has(XfField::FontStrikeThrough))
        json.Field("strikethrough", font.strikeThrough);
    if (fields.Has(XfField::FontUnderline))
        json.Keyword("underline", font.underline, kUnderlines);
    if (fields.Has(XfField::FontEscapement))
        json.Keyword("position", font.escapement, kEscapements);
    if (fields.Has(XfField::FontColor))
        WritePaletteColor(json, "color", font.color, palette);
}

void WriteFill(JsonWriter& json, const XfAttributes& format, const Palette& palette) {
    // A solid fill has its visible colour in the pattern colour, so that becomes "fill". In the
    // other patterns the background lies behind the lines, so there "fill" is the background and
    // the pattern colour gets a field of its own. A code past the last known pattern writes
    // nothing.
    if (format.pattern == ov::FillPattern::Solid) {
        WritePaletteColor(json, "fill", format.patternColor, palette);
    } else if (format.pattern != ov::FillPattern::None && format.pattern <= ov::FillPattern::Gray0625) {
        WritePaletteColor(json, "fill", format.backgroundColor, palette);
        json.Keyword("pattern", format.pattern, kPatterns);
        WritePaletteColor(json, "pattern_color", format.patternColor, palette);
    }
}

void WriteBorders(JsonWriter& json, const XfAttributes& format, const Palette& palette) {
    // A style past the last known one counts as not drawn, just like none.
    const auto isDrawn = [&](ov::BorderSide side) {
        return format.BorderStyle(side) != ov::LineStyle::None &&
               format.BorderStyle(side) <= ov::LineStyle::SlantedDashDot;
    };
    // Checked before the object is opened, so that a cell without borders does not get an empty
    // one.
    if (std::ranges::none_of(ov::kBorderSides, isDrawn))
        return;
    json.Object("borders", [&] {
        for (const ov::BorderSide side : ov::kBorderSides) {
            if (!isDrawn(side))
                continue;
            // The side's code picks its name, so the table of sides must follow the order of the
            // enum.
            json.Object(kSides[static_cast<size_t>(side)], [&] {
                json.Keyword("style", format.BorderStyle(side), kLineStyles);
                WritePaletteColor(json, "color", format.BorderColor(side), palette);
            });
        }
    });
}

void WriteAlignment(JsonWriter& json, const XfAttributes& format) {
    json.KeywordUnless("align", format.hAlign, ov::HAlign::General, kHAligns);
    // The usual vertical alignment is the centre here, so a bottom alignment is written out.
    json.KeywordUnless("vertical_align", format.vAlign, ov::VAlign::Center, kVAligns);
    json.Flag("wrap", format.wrap);
    json.Flag("shrink_to_fit", format.shrinkToFit);
    json.FieldUnless<int>("indent", format.indent, 0);
    json.KeywordUnless("reading_order", format.readingOrder, ov::ReadingOrder::Context, kReadingOrders);
    // The stacked value is a marker and not an angle, so it is tested before any arithmetic.
    // Angles up to 90 are written as they are, and larger ones count downwards from zero: 45 stays
    // 45, 91 becomes -1 and 180 becomes -90. Zero is left out.
    if (format.rotation == ov::kStackedRotation)
        json.Field("rotation", "stacked");
    else
        json.FieldUnless("rotation", format.rotation > kRightAngle ? kRightAngle - format.rotation : format.rotation,
                         0);
}

// The keys of the map are pointers, so the hash and the comparison both look through them at the
// formats. With the pointers' own hash and equality, two equal formats stored at different indexes
// would get two numbers.
struct FormatHash {
    size_t operator()(const CellFormat* format) const {
        const auto hashBytes = [](const auto& record) {
            return std::hash<std::string_view>()({reinterpret_cast<const char*>(&record), sizeof record});
        };
        return (hashBytes(format->attributes) * 31 + hashBytes(format->font)) * 31 +
               std::hash<std::u16string>()(format->numberFormat) + static_cast<size_t>(format->style);
    }
};

struct FormatsEqual {
    bool operator()(const CellFormat* a, const CellFormat* b) const { return *a == *b; }
};

// Calls `use` for each cell, row by row, then for the runs of columns and at last for those of
// rows. The same format may come up many times. This order decides the numbers of the list, so
// changing it renumbers the formats in the output.
template <class Use>
void ForEachFormatUse(const SheetData& sheet, Use use) {
    for (const CellRow& row : sheet.cells.Rows()) {
        for (const Cell& cell : row.cells)
            use(cell.format);
    }
    for (const LineTable* lines : {&sheet.columns, &sheet.rows}) {
        for (const LineRun& run : lines->Runs()) {
            // A run without a format holds a marker here, which must not be used as an index.
            if (run.info.format != RowColInfo::kNoFormat)
                use(run.info.format);
        }
    }
}

}  // namespace

void WritePaletteColor(JsonWriter& json, std::string_view key, int index, const Palette& palette) {
    if (const std::optional<uint32_t> color = palette.Resolve(index))
        json.Color(key, *color);
}

void WriteFont(JsonWriter& json, const XfFont& font, const Palette& palette) {
    json.Object("font", [&] { WriteFontFields(json, font, NotableFields(font), palette); });
}

void WriteRuns(JsonWriter& json, std::span<const TextRun> runs, const Palette& palette) {
    json.List("runs", runs, [&](const TextRun& run) {
        json.Object([&] {
            json.Field("start", run.start);
            WriteFont(json, run.font, palette);
        });
    });
}

void WriteFormatFields(JsonWriter& json, const CellFormat& format, const Palette& palette) {
    // A field takes its value by copy, so naming the view type spares a copy of the string.
    json.Field<std::u16string_view>("number_format", format.numberFormat);
    WriteFont(json, format.font, palette);
    WriteFill(json, format.attributes, palette);
    WriteBorders(json, format.attributes, palette);
    WriteAlignment(json, format.attributes);
    // Cells are locked by default, so this field appears just for unlocked ones, as "locked":
    // false.
    json.FieldUnless<bool>("locked", format.attributes.locked, true);
    json.Flag("formula_hidden", format.attributes.hidden);
}

void WriteChangedFields(JsonWriter& json, const CellFormat& format, const XfMask& changes, const Palette& palette) {
    if (changes.Has(XfField::NumberFormat))
        json.Field<std::u16string_view>("number_format", format.numberFormat);
    // The high half of the mask stands for the font fields; when it is zero, no empty font object
    // is written.
    if (changes.high != 0)
        json.Object("font", [&] { WriteFontFields(json, format.font, changes, palette); });
    WriteFill(json, format.attributes, palette);
    WriteBorders(json, format.attributes, palette);
}

// Maps each index in the book's format table to a number in the list. If the formats 0, 7 and 3
// are met in this order and 7 equals 0, then 0 and 7 both get number 0 and 3 gets number 1. The
// list keeps a reference to the book's data and pointers to its formats, so the book must outlive
// it and its formats must stay where they are.
FormatList::FormatList(const Workbook& book) : book_(book.Data()) {
    constexpr int kUnused = -1;
    // Formats that nothing uses keep this mark, so the number of such a format is -1 and not a
    // place in the list.
    numbers_.assign(static_cast<size_t>(book_.formats.Count()), kUnused);
    std::unordered_map<const CellFormat*, int, FormatHash, FormatsEqual> known;
    const auto use = [&](int index) {
        int& number = numbers_[static_cast<size_t>(index)];
        // Each index is hashed at most once, however many cells share it.
        if (number != kUnused)
            return;
        // The next free number is offered, but an equal format that is already known keeps its
        // entry, and its older number is the one taken over below.
        const auto [entry, isNew] = known.try_emplace(&book_.formats.At(index), static_cast<int>(used_.size()));
        if (isNew)
            used_.push_back(entry->first);
        number = entry->second;
    };
    // The default format goes first, so it is number 0 even when no cell uses it. This needs a
    // format table with at least one entry.
    use(0);
    for (const KComPtr<Sheet>& sheet : book.Sheets())
        ForEachFormatUse(sheet->Data(), use);
}

void FormatList::Write(JsonWriter& json) const {
    const std::vector<NamedStyle>& styles = book_.formats.Styles();
    json.List("formats", used_, [&](const CellFormat* format) {
        json.Object([&] {
            WriteFormatFields(json, *format, book_.palette);
            // Style 0 is the default one and goes without saying.
            if (format->style != 0)
                json.Text("style", styles[static_cast<size_t>(format->style)].name);
        });
    });
    // The first style is the default format, which is listed already.
    json.List("styles", std::span(styles).subspan(styles.empty() ? 0 : 1), [&](const NamedStyle& style) {
        json.Object([&] {
            json.Text("name", style.name);
            WriteFormatFields(json, style.format, book_.palette);
        });
    });
}

}  // namespace host
