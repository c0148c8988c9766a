#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/book/cell_store.h"
#include "host/book/format_table.h"
#include "nvo/number_format.h"

namespace host {

// The text that a cell shows: its number or its text as its number format renders it, in a column of the cell's
// width. Each distinct format is compiled once, however many cells use it.
class ShownTexts {
public:
    explicit ShownTexts(const FormatTable& formats);

    // None for a cell whose text does not come from its format: a blank, a boolean, an error, and rich text, whose
    // runs count places in the text as it is stored. The text, which ends in a null, lasts until the next call: one
    // string serves every cell, so that showing a cell allocates nothing once the string has grown. `width` is that
    // of the cell's columns, in twips; 0 stands for a standard column.
    std::optional<std::u16string_view> Of(const Cell& cell, bool hasRuns = false, int width = 0);

private:
    struct Known {
        bool isCompiled = false;
        const ov::NumberFormat* format = nullptr;
    };

    // None when the runtime does not take the format.
    const ov::NumberFormat* FormatOf(int index);
    // The characters of the Normal style's font that a cell of the width shows.
    double CharactersOf(int width) const;

    const FormatTable& formats_;
    std::vector<Known> byIndex_;
    std::unordered_map<std::u16string, ov::NumberFormatPtr> byText_;
    std::u16string shown_;
    int digitPixels_ = 1;
};

}  // namespace host
