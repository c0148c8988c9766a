#pragma once

#include <algorithm>
#include <string_view>

namespace html {

template <class Row, size_t kCount>
constexpr bool IsSortedByName(const Row (&rows)[kCount]) {
    return std::is_sorted(rows, rows + kCount,
                          [](const Row& left, const Row& right) { return left.name < right.name; });
}

// Null when no row has the name.
template <class Row, size_t kCount>
const Row* FindByName(const Row (&sortedRows)[kCount], std::string_view name) {
    const Row* end = sortedRows + kCount;
    const Row* found = std::partition_point(sortedRows, end, [name](const Row& row) { return row.name < name; });
    return found != end && found->name == name ? found : nullptr;
}

}  // namespace html
