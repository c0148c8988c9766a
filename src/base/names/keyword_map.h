#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "base/text/text.h"

// An id with its name, which must outlive every map that holds the row.
struct KeywordRow {
    template <class Id>
    constexpr KeywordRow(Id rowId, const char16_t* rowName) : id(static_cast<int>(rowId)), name(rowName) {}

    int id;
    WStringView name;
};

// A fixed vocabulary that is searched both ways. Among rows with equal keys the first one given wins.
class KeywordMap {
public:
    static constexpr int kAbsent = -1;

    KeywordMap() = default;
    explicit KeywordMap(std::span<const KeywordRow> rows) { Assign(rows); }
    KeywordMap(std::initializer_list<KeywordRow> rows) { Assign({rows.begin(), rows.size()}); }

    // Replaces the rows and sorts them as SortNoCase does.
    void Assign(std::span<const KeywordRow> rows);

    // The map must be sorted again before the next lookup.
    void Add(const char16_t* name, int id);
    void Sort();
    void SortNoCase();

    // For a map sorted by Sort: the row whose name is exactly the lower-cased key.
    int FindId(WStringView name) const;

    // For a map sorted by SortNoCase.
    int FindIdNoCase(WStringView name, int fallback) const;
    int IdOfName(WStringView name) const { return FindIdNoCase(name, kAbsent); }

    template <class Enum>
    Enum FindIdNoCase(WStringView name, Enum fallback) const {
        return static_cast<Enum>(FindIdNoCase(name, static_cast<int>(fallback)));
    }

    // Null when no row has the id.
    const char16_t* NameOfId(int id) const;

private:
    std::vector<KeywordRow> byName_;
    std::vector<KeywordRow> byId_;
};
