/*
 * Holds the same rows twice, ordered by name and by id, and finds them by binary search. Add only
 * appends, so a sort must follow before the next lookup. The sort also decides which name lookup
 * works: FindId needs the order of Sort, FindIdNoCase that of SortNoCase, and NameOfId works after
 * either.
 */
#include "base/names/keyword_map.h"

namespace {

bool CompareByName(const KeywordRow& left, const KeywordRow& right) {
    return left.name < right.name;
}

bool CompareByNameNoCase(const KeywordRow& left, const KeywordRow& right) {
    return CompareNoCase(left.name, right.name) < 0;
}

bool CompareById(const KeywordRow& left, const KeywordRow& right) {
    return left.id < right.id;
}

}  // namespace

void KeywordMap::Assign(std::span<const KeywordRow> rows) {
    byName_.assign(rows.begin(), rows.end());
    // Copied before the sort by name, so rows that share an id keep the order in which they were
    // given.
    byId_ = byName_;
    SortNoCase();
}

void KeywordMap::Add(const char16_t* name, int id) {
    byName_.emplace_back(id, name);
    byId_.emplace_back(id, name);
}

void KeywordMap::Sort() {
    // Stable, because the lookups land on the first of several equal rows, and that must be the
    // one given first.
    std::stable_sort(byName_.begin(), byName_.end(), CompareByName);
    std::stable_sort(byId_.begin(), byId_.end(), CompareById);
}

void KeywordMap::SortNoCase() {
    std::stable_sort(byName_.begin(), byName_.end(), CompareByNameNoCase);
    std::stable_sort(byId_.begin(), byId_.end(), CompareById);
}

int KeywordMap::FindId(WStringView name) const {
    // The key is lower-cased but the names are not, so a name with an ASCII capital never matches
    // here.
    const WString key = ToLowerAscii(name);
    const auto row = std::partition_point(byName_.begin(), byName_.end(),
                                          [&key](const KeywordRow& other) { return other.name < key; });
    return row != byName_.end() && row->name == key ? row->id : kAbsent;
}

int KeywordMap::FindIdNoCase(WStringView name, int fallback) const {
    const auto row = std::partition_point(byName_.begin(), byName_.end(), [name](const KeywordRow& other) {
        return CompareNoCase(other.name, name) < 0;
    });
    return row != byName_.end() && EqualsNoCase(row->name, name) ? row->id : fallback;
}

const char16_t* KeywordMap::NameOfId(int id) const {
    const auto row =
        std::partition_point(byId_.begin(), byId_.end(), [id](const KeywordRow& other) { return other.id < id; });
    // The view was made from a NUL-terminated text, so its data() can serve as a C string.
    return row != byId_.end() && row->id == id ? row->name.data() : nullptr;
}
