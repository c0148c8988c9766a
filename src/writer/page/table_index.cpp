#include "writer/page/table_index.h"

#include "writer/common/elements.h"

namespace writer {
namespace {

std::vector<HtmlNode*> ChildElements(const RFNode& parent, RFNodeID id) {
    std::vector<HtmlNode*> elements;
    for (RFNode* child = parent.FindChild(id); child; child = child->FindNextSibling(id)) {
        if (auto* element = NodeCast<HtmlNode>(child))
            elements.push_back(element);
    }
    return elements;
}

HtmlNode* ElementAt(const std::vector<HtmlNode*>& elements, int32_t index) {
    return index >= 0 && index < std::ssize(elements) ? elements[index] : nullptr;
}

int64_t StartOf(int32_t line, std::span<HtmlNode* const> lines, Attr size, std::vector<int64_t>& starts) {
    const size_t index = std::min(static_cast<size_t>(std::max(line, 0)), lines.size());
    if (starts.empty())
        starts.push_back(0);
    while (starts.size() <= index) {
        const HtmlNode& previous = *lines[starts.size() - 1];
        starts.push_back(starts.back() + (IsHidden(previous) ? 0 : GetNumber(previous, size)));
    }
    return starts[index];
}

}  // namespace

void TableIndex::Select(const RFNode& table) {
    if (table_ == &table)
        return;
    rows_ = ChildElements(table, Html::Tr);
    columns_ = ChildElements(table, Html::Col);
    cellsOfRow_ = {};
    tops_.clear();
    lefts_.clear();
    table_ = &table;
}

bool TableIndex::SelectTableOf(const RFNode& record) {
    // Records are removed as they are placed, so the way back is short.
    const RFNode* sibling = record.PreviousSibling();
    while (sibling && sibling->Id() != Html::Table)
        sibling = sibling->PreviousSibling();
    if (sibling)
        Select(*sibling);
    return sibling != nullptr;
}

int64_t TableIndex::TopOf(int32_t row) {
    return StartOf(row, rows_, Attr::Height, tops_);
}

int64_t TableIndex::LeftOf(int32_t column) {
    return StartOf(column, columns_, Attr::Width, lefts_);
}

HtmlNode* TableIndex::Cell(const RFNode& row, int32_t column) {
    std::vector<HtmlNode*>& cells = cellsOfRow_[&row];
    if (cells.empty())
        cells = ChildElements(row, Html::Td);
    return ElementAt(cells, column);
}

HtmlNode* TableIndex::Cell(Place place) {
    const HtmlNode* row = ElementAt(rows_, place.row);
    return row ? Cell(*row, place.column) : nullptr;
}

TableIndex::Place TableIndex::OwnerOf(Place place) {
    const HtmlNode* cell = Cell(place);
    if (!cell)
        return place;
    return {GetNumber(*cell, Attr::MergeOwnerRow, place.row), GetNumber(*cell, Attr::MergeOwnerColumn, place.column)};
}

}  // namespace writer
