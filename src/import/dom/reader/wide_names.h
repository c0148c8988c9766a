#pragma once

#include <array>
#include <cstdint>

#include "frame/base/text/text.h"
#include "parser/html/interned_name.h"
#include "win32/code_page.h"

// Appends `utf8` in UTF-16. Most names, values and texts of a page are short and ASCII: those are widened here, the
// others by the runtime.
inline void AppendWideText(WString& out, std::string_view utf8) {
    constexpr size_t kShortest = 64;
    if (utf8.size() <= kShortest) {
        char16_t units[kShortest];
        unsigned char bits = 0;
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            bits |= byte;
            units[i] = byte;
        }
        if (bits < 0x80) {
            out.append(units, utf8.size());
            return;
        }
    }
    AppendWide(out, utf8);
}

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
