/*
 * Linear lookups in small constant arrays, whose length is deduced from the argument: the first
 * matching row wins, and a text that matches none gives nullopt.
 */
#pragma once

#include <optional>

#include "base/text/text.h"

// A row of a short table of keywords.
template <class Value>
struct TextRow {
    // Not owned: the characters must outlive the table.
    WStringView text;
    Value value;
};

template <class Value, size_t kCount>
std::optional<Value> LookupText(const TextRow<Value> (&table)[kCount], WStringView text) {
    for (const TextRow<Value>& row : table) {
        if (row.text == text)
            return row.value;
    }
    return std::nullopt;
}

template <class Value, size_t kCount>
std::optional<Value> LookupTextNoCase(const TextRow<Value> (&table)[kCount], WStringView text) {
    for (const TextRow<Value>& row : table) {
        if (EqualsNoCase(row.text, text))
            return row.value;
    }
    return std::nullopt;
}
