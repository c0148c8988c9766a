#include "host/save/page_formats.h"

namespace host {
namespace {

// Format 0 becomes the rule for every cell of the page. A class can add a border, a fill or a rotation to that but
// cannot take one away, so it must have none.
CellFormat WithoutOrnament(CellFormat format) {
    XfAttributes& attributes = format.attributes;
    attributes.wrap = false;
    attributes.shrinkToFit = false;
    attributes.indent = 0;
    attributes.rotation = 0;
    attributes.pattern = ov::FillPattern::None;
    for (const ov::BorderSide side : ov::kBorderSides)
        attributes.SetBorderStyle(side, ov::LineStyle::None);
    format.font.escapement = ov::Escapement::None;
    return format;
}

}  // namespace

PageFormats::PageFormats(const FormatTable& table, std::span<const Excerpt> excerpts)
    : formats_{WithoutOrnament(table.At(0))}, formatNumbers_(static_cast<size_t>(table.Count()), kNotUsed) {
    AddFont(formats_.front().font);
    std::vector<Excerpt::Entry> entries;
    for (const Excerpt& excerpt : excerpts) {
        for (int row = 0; row < excerpt.RowCount(); ++row) {
            excerpt.CellsOf(row, entries);
            for (const Excerpt::Entry& entry : entries) {
                AddFormat(entry.cell.format, table.At(entry.cell.format));
                for (const TextRun& run : entry.runs)
                    AddFont(run.font);
            }
        }
    }
}

void PageFormats::AddFormat(int index, const CellFormat& format) {
    int& number = formatNumbers_[static_cast<size_t>(index)];
    if (number != kNotUsed)
        return;
    number = 0;
    if (format == formats_.front())
        return;
    number = static_cast<int>(formats_.size());
    formats_.push_back(format);
    AddFont(format.font);
}

void PageFormats::AddFont(const XfFont& font) {
    if (fontNumbers_.try_emplace(KeyOf(font), static_cast<int>(fonts_.size())).second)
        fonts_.push_back(font);
}

}  // namespace host
