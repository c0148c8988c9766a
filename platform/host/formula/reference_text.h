// References as text, in A1 and R1C1 notation.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/book/area.h"

namespace host {

enum class Notation { A1, R1C1 };

struct Reference {
    std::u16string sheet;  // without its quotes; empty when none is named
    Area area;
    bool isCell = false;  // written as one cell, not as a pair of corners
};

// Reads references separated by commas; empty unless the whole text is such a list.
// Relative R1C1 references start from `base`.
std::vector<Reference> ParseReferences(std::u16string_view text, Notation notation, ov::CellPosition base = {});

// One A1 reference without a sheet name, such as "B2:C3".
std::optional<Area> ParseArea(std::u16string_view text);

std::string ColumnName(int column);
std::string CellName(int row, int column);
// "B2" or "B2:C3".
std::string AreaName(const Area& area);
// The names joined by commas.
std::string AreaNames(std::span<const Area> areas);

}  // namespace host
