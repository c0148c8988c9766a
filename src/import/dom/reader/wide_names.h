#pragma once

#include <array>
#include <cstdint>

#include "frame/base/text/text.h"
#include "parser/html/interned_name.h"
#include "win32/code_page.h"

// The names of a page's elements or attributes in UTF-16. A page has few names and many nodes, so each is widened once
// and kept in the slot of its entry in the lexer's name table, which lasts as long as the lexer.
template <class Entry>
class WideNames {
public:
    WStringView Of(InternedName<Entry> name) {
        const Entry* entry = name.Info();
        if (!entry)
            return {};
        const auto key = reinterpret_cast<uintptr_t>(entry) * uint64_t{0x9E3779B97F4A7C15};
        Slot& slot = slots_[key >> (64 - kSlotBits)];
        if (slot.entry != entry) {
            slot.entry = entry;
            slot.text.clear();
            AppendWide(slot.text, entry->text);
        }
        return slot.text;
    }

private:
    struct Slot {
        const Entry* entry = nullptr;
        WString text;
    };

    static constexpr unsigned kSlotBits = 6;
    std::array<Slot, size_t{1} << kSlotBits> slots_;
};
