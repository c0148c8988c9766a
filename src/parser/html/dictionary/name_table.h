#pragma once

#include <array>
#include <forward_list>
#include <optional>

#include "frame/base/names/attribute_id.h"
#include "frame/base/names/node_id.h"
#include "frame/base/text/text_map.h"
#include "parser/html/dictionary/attributes.h"
#include "parser/html/dictionary/tags.h"

namespace html {

// All that follows from the name of an element.
struct ElementName {
    explicit ElementName(std::string_view name);

    std::string_view text;
    const Tag* tag;
    RFNodeID id;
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
        if (keepsCase) [[unlikely]]
            return Intern(std::string(spelling));
        Recent& recent = recent_[SlotOf(spelling)];
        if (!recent.name || !IsSameShortText(recent.spelling, spelling)) [[unlikely]]
            recent = {std::string(spelling), &Intern(ToLowerAscii(spelling))};
        return *recent.name;
    }

private:
    struct Recent {
        std::string spelling;
        Name* name = nullptr;
    };

    static uint8_t SlotOf(std::string_view spelling) {
        unsigned hash = 0;
        for (const char c : spelling)
            hash = hash * 37 + static_cast<unsigned char>(c);
        return static_cast<uint8_t>(hash ^ hash >> 8);
    }

    // Names are too short for a call to memcmp to pay.
    static bool IsSameShortText(std::string_view left, std::string_view right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), std::equal_to<>());
    }

    Name& Intern(std::string text) {
        auto& [key, name] = *names_.try_emplace(std::move(text)).first;
        return name ? *name : name.emplace(key);
    }

    // A page uses a few spellings over and over; those skip case folding and the map.
    std::array<Recent, 256> recent_;
    TextMap<std::optional<Name>, std::string> names_;
};

enum class RuntimeTagKind { Empty, Inline, Block, Preformatted };

// The dictionaries as one parse sees them.
class Names {
public:
    // Defines a tag, or extends a known one, for this parse.
    void AddRuntimeTag(RuntimeTagKind kind, std::string_view name);

    NameTable<ElementName> elements;
    NameTable<AttributeName> attributes;

private:
    std::forward_list<Tag> runtimeTags_;
};

}  // namespace html
