#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/book/format_table.h"
#include "host/save/excerpt.h"

namespace host {

// The formats and fonts that some excerpts use, numbered from 0 as a page needs them.
class PageFormats {
public:
    PageFormats(const FormatTable& table, std::span<const Excerpt> excerpts);

    const std::vector<CellFormat>& Formats() const { return formats_; }
    const std::vector<XfFont>& Fonts() const { return fonts_; }

    int NumberOf(const Cell& cell) const { return formatNumbers_.at(cell.format); }
    int NumberOf(const XfFont& font) const { return fontNumbers_.at(KeyOf(font)); }

private:
    static std::string KeyOf(const XfFont& font) { return {reinterpret_cast<const char*>(&font), sizeof font}; }

    void AddFormat(int index, const CellFormat& format);
    void AddFont(const XfFont& font);

    std::vector<CellFormat> formats_;
    std::vector<XfFont> fonts_;
    std::unordered_map<int, int> formatNumbers_;
    std::unordered_map<std::string, int> fontNumbers_;
};

}  // namespace host
