#pragma once

#include <cstdint>
#include <vector>

#include "base/text/ascii.h"
#include "base/text/text.h"
#include "parser/html/interned_name.h"
#include "win32/code_page.h"

// Appends `utf8` in UTF-16. Most names, values and texts of a page are short and ASCII: those are widened here, the
// others by the runtime.
inline void AppendWideText(WString& out, std::string_view utf8) {
    constexpr size_t kShortest = 64;
    if (utf8.size() <= kShortest) {
        char16_t units[kShortest];
        if (WidenAscii(utf8, units)) {
            out.append(units, utf8.size());
            return;
        }
    }
    AppendWide(out, utf8);
}

// The names of a page's elements or attributes in UTF-16. A page has few names and many nodes, so each is widened once
// and kept by the address of its entry in the lexer's name table, which lasts as long as the lexer. No two entries
// share a slot, so that a page whose names happen to meet there does not widen them again and again.
template <class Entry>
class WideNames {
public:
    WStringView Of(InternedName<Entry> name) {
        const Entry* entry = name.Info();
        if (!entry)
            return {};
        const size_t mask = slots_.size() - 1;
        for (size_t at = IndexOf(entry);; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.entry == entry) [[likely]]
                return slot.text;
            if (!slot.entry)
                return Add(slot, entry);
        }
    }

private:
    struct Slot {
        const Entry* entry = nullptr;
        WString text;
    };

    size_t IndexOf(const Entry* entry) const {
        return MixedSlot(reinterpret_cast<uintptr_t>(entry), 32) & (slots_.size() - 1);
    }

    WStringView Add(Slot& slot, const Entry* entry) {
        slot.entry = entry;
        AppendWide(slot.text, entry->text);
        // Half the slots stay empty, so that a search ends soon.
        if (++count_ * 2 <= slots_.size())
            return slot.text;
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (Slot& kept : old) {
            if (!kept.entry)
                continue;
            for (size_t at = IndexOf(kept.entry);; at = (at + 1) & (slots_.size() - 1)) {
                if (!slots_[at].entry) {
                    slots_[at] = std::move(kept);
                    break;
                }
            }
        }
        return Of(InternedName<Entry>(*entry));
    }

    std::vector<Slot> slots_ = std::vector<Slot>(64);
    size_t count_ = 0;
};
