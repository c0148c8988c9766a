#pragma once

#include "base/text/text_map.h"
#include "import/model/records/ss_book.h"

namespace spreadsheet {

// An index of the name table of one book, which may grow between two questions.
class DefinedNames {
public:
    bool Contains(const SsBook& book, WStringView name);

private:
    TextSet<> names_;
    size_t indexedCount_ = 0;
};

// Whether an anchor of that name adds a defined name to the book: a spreadsheet takes the name, and the book has none
// such yet.
bool MakesDefinedName(const SsBook& book, WStringView anchor, DefinedNames& names);

// A link from the cell at that place.
void AddHyperlink(SsSheet& sheet, int32_t row, int32_t column, WStringView href, WStringView tip);

// Adds a hyperlink for each link in the cell's content, and a defined name for each anchor.
void CollectCellLinks(const SsCell& cell, RFNode& content, SsSheet& sheet, DefinedNames& names);

}  // namespace spreadsheet
