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

    int NumberOf(const Cell& cell) const { return formatNumbers_[static_cast<size_t>(cell.format)]; }
    int NumberOf(const XfFont& font) const { return fontNumbers_.at(KeyOf(font)); }

private:
    static constexpr int kNotUsed = -1;

    static std::string KeyOf(const XfFont& font) { return {reinterpret_cast<const char*>(&font), sizeof font}; }

    void AddFormat(int index, const CellFormat& format);
    void AddFont(const XfFont& font);

    std::vector<CellFormat> formats_;
    std::vector<XfFont> fonts_;
    // By the index of the book's format; kNotUsed for one that no cell of the excerpts has. Every cell looks its
    // format up here, once to number it and once to send it, so the index reaches the number directly.
    std::vector<int> formatNumbers_;
    std::unordered_map<std::string, int> fontNumbers_;
};

}  // namespace host
