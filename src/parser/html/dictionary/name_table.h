#pragma once

#include <algorithm>
#include <cstring>
#include <forward_list>
#include <optional>
#include <utility>
#include <vector>

#include "base/names/attribute_id.h"
#include "base/names/node_id.h"
#include "base/text/text_map.h"
#include "parser/html/dictionary/attributes.h"
#include "parser/html/dictionary/tags.h"

namespace html {

// All that follows from the name of an element.
struct ElementName {
    // The entry of nodes that are no tags.
    constexpr ElementName() = default;
    explicit ElementName(std::string_view name);

    void SetTag(const Tag* entry) {
        tag = entry;
        tagId = entry ? entry->id : TagId::Count;
        model = entry ? entry->model : 0;
    }

    std::string_view text;
    // Null for a name whose tag is dropped wherever it stands, and in the entry of nodes that are no tags.
    const Tag* tag = nullptr;
    RFNodeID id = RFNodeID::None;
    // Of the tag, or Count and no bits without one: a node tests its tag through these without a test for null.
    TagId tagId = TagId::Count;
    ContentModel model = 0;
};

inline constexpr ElementName kNoElementName;

// The name of an element read as XML, which keeps its case and has no tag of the dictionary.
struct XmlElementName : ElementName {
    explicit XmlElementName(std::string_view name) : ElementName(name) { SetTag(&CatchAllTag); }
};

// All that follows from the name of an attribute.
struct AttributeName {
    explicit AttributeName(std::string_view name);

    std::string_view text;
    const Attribute* attribute;
    Attr id;
    // A letter, then name characters. Other attributes are dropped.
    bool isValid;
    // Runs of spaces in the value mean something.
    bool keepsSpaces;
    // The number of the last token that had this attribute, which shows a repeat without a search.
    uint64_t lastToken = 0;
};

// The names that one parse has met. Each is looked up in the dictionaries once; its entry lasts as long as the table.
template <class Name>
class NameTable {
public:
    Name& Find(std::string_view spelling, bool keepsCase = false) {
        uint64_t head = 0;
        std::memcpy(&head, spelling.data(), std::min(spelling.size(), sizeof head));
        return Find(spelling, head, keepsCase);
    }

    // For a name in a buffer that goes on for eight bytes more at least, as the lexer's input does. The lexer looks up
    // every name that it reads, so this much goes into each place that it does so.
    [[gnu::always_inline]] Name& FindRead(std::string_view spelling, bool keepsCase = false) {
        uint64_t head = 0;
        if (!spelling.empty()) [[likely]] {
            std::memcpy(&head, spelling.data(), sizeof head);
            if (spelling.size() < sizeof head)
                head &= ~uint64_t{0} >> (64 - 8 * spelling.size());
        }
        return Find(spelling, head, keepsCase);
    }

private:
    // A page uses a few spellings over and over; each keeps a slot, and skips case folding and the map. Most names
    // fit in their first eight bytes, which then tell them apart in one comparison.
    struct Spelling {
        uint64_t head = 0;
        size_t size = 0;
        Name* name = nullptr;
        // Only for names longer than the head.
        std::string text;
    };

    static constexpr size_t kFirstSlotBits = 6;

    // `head` is the spelling's first eight bytes, padded with zeros.
    [[gnu::always_inline]] Name& Find(std::string_view spelling, uint64_t head, bool keepsCase) {
        if (keepsCase) [[unlikely]]
            return Intern(std::string(spelling));
        // A start tag's name comes again in its end tag, and a cell's in the next cell.
        if (head == lastHead_ && spelling.size() == lastSize_)
            return *lastName_;
        for (size_t slot = SlotOf(head, spelling.size());; slot = (slot + 1) & (spellings_.size() - 1)) {
            const Spelling& known = spellings_[slot];
            if (!known.name) [[unlikely]]
                return AddSpelling(slot, spelling, head);
            if (known.head == head && known.size == spelling.size() &&
                (spelling.size() <= sizeof head || IsSameText(known.text, spelling))) [[likely]] {
                if (spelling.size() <= sizeof head) {
                    lastHead_ = head;
                    lastSize_ = spelling.size();
                    lastName_ = known.name;
                }
                return *known.name;
            }
        }
    }

    size_t SlotOf(uint64_t head, size_t size) const { return MixedSlot(head + size, static_cast<int>(slotBits_)); }

    // Names are too short for a call to memcmp to pay.
    static bool IsSameText(std::string_view left, std::string_view right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), std::equal_to<>());
    }

    [[gnu::noinline]] Name& AddSpelling(size_t slot, std::string_view spelling, uint64_t head) {
        Name& name = Intern(ToLowerAscii(spelling));
        spellings_[slot] = {head, spelling.size(), &name, spelling.size() > sizeof head ? std::string(spelling) : ""};
        // Half full at most, so that a search soon meets an empty slot.
        if (++spellingCount_ * 2 > spellings_.size()) {
            std::vector<Spelling> former = std::exchange(spellings_, std::vector<Spelling>(spellings_.size() * 2));
            ++slotBits_;
            for (Spelling& entry : former) {
                if (!entry.name)
                    continue;
                size_t free = SlotOf(entry.head, entry.size);
                while (spellings_[free].name)
                    free = (free + 1) & (spellings_.size() - 1);
                spellings_[free] = std::move(entry);
            }
        }
        return name;
    }

    Name& Intern(std::string text) {
        auto& [key, name] = *names_.try_emplace(std::move(text)).first;
        return name ? *name : name.emplace(key);
    }

    std::vector<Spelling> spellings_ = std::vector<Spelling>(size_t{1} << kFirstSlotBits);
    size_t slotBits_ = kFirstSlotBits;
    size_t spellingCount_ = 0;
    // The spelling found last, when its head is all of it.
    uint64_t lastHead_ = 0;
    size_t lastSize_ = SIZE_MAX;
    Name* lastName_ = nullptr;
    TextMap<std::optional<Name>, std::string> names_;
};

enum class RuntimeTagKind { Empty, Inline, Block, Preformatted };

// The dictionaries as one parse sees them.
class Names {
public:
    // Defines a tag, or extends a known one, for this parse.
    void AddRuntimeTag(RuntimeTagKind kind, std::string_view name);

    NameTable<ElementName> elements;
    NameTable<XmlElementName> xmlElements;
    NameTable<AttributeName> attributes;

private:
    std::forward_list<Tag> runtimeTags_;
};

}  // namespace html
