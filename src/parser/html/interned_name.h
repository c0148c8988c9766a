#pragma once

#include <string_view>

// The name of a tag or an attribute in a node. The parse's name table keeps each name once, with all that follows from
// it, and a node keeps only where that entry is: one pointer where a view would take two words, in every node and
// every attribute record. An entry has the name as its `text`.
template <class Entry>
class InternedName {
public:
    static constexpr size_t npos = std::string_view::npos;

    InternedName() = default;
    // The entry must last as long as the node, as those of the name table do.
    constexpr explicit InternedName(const Entry& entry) : entry_(&entry) {}

    // Null for an empty name.
    const Entry* Info() const { return entry_; }

    std::string_view View() const { return entry_ ? entry_->text : std::string_view(); }
    operator std::string_view() const { return View(); }

    bool empty() const { return View().empty(); }
    size_t size() const { return View().size(); }
    const char* data() const { return View().data(); }
    size_t find(char c, size_t from = 0) const { return View().find(c, from); }
    size_t find(std::string_view text, size_t from = 0) const { return View().find(text, from); }
    bool starts_with(std::string_view prefix) const { return View().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const { return View().ends_with(suffix); }
    bool ends_with(char c) const { return View().ends_with(c); }
    std::string_view substr(size_t from, size_t count = std::string_view::npos) const {
        return View().substr(from, count);
    }

    friend bool operator==(InternedName left, std::string_view right) { return left.View() == right; }
    friend bool operator==(InternedName left, InternedName right) { return left.View() == right.View(); }

private:
    const Entry* entry_ = nullptr;
};
