/*
 * Numbers the CSS properties by their rows in properties.def and provides a bit set over those
 * numbers. The size of the set follows from the End enumerator, so a new row enlarges it without
 * another edit. Reordering rows changes the numbers.
 */
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The number of a CSS property: its row in properties.def.
enum class CssPropertyId : int32_t {
    Unknown = -1,
    Unnamed0,
#define CSS_PROPERTY(Name, text, setter, merge, parser) Name,
// An unnamed row states its number, and the rows after it count on from there: the row after
// Unnamed7 gets 8.
#define CSS_UNNAMED(id) Unnamed##id = id,
#include "css/vocabulary/properties.def"
    End
};

namespace cssengine {

inline constexpr size_t kPropertyCount = static_cast<size_t>(CssPropertyId::End);

constexpr bool IsValid(CssPropertyId id) {
    // The cast turns Unknown, -1, into a huge number, so one comparison refuses negative ids as
    // well as End and beyond.
    return static_cast<size_t>(id) < kPropertyCount;
}

// A set of valid property ids, one bit each.
class PropertySet {
public:
    constexpr PropertySet() = default;
    constexpr PropertySet(std::initializer_list<CssPropertyId> ids) {
        for (CssPropertyId id : ids)
            Add(id);
    }

    // Contains, Add and Remove do not check the id; callers must pass one that satisfies IsValid.
    constexpr bool Contains(CssPropertyId id) const { return (words_[WordOf(id)] & BitOf(id)) != 0; }
    constexpr void Add(CssPropertyId id) { words_[WordOf(id)] |= BitOf(id); }
    constexpr void Remove(CssPropertyId id) { words_[WordOf(id)] &= ~BitOf(id); }

    constexpr void Remove(const PropertySet& other) {
        for (size_t word = 0; word < words_.size(); ++word)
            words_[word] &= ~other.words_[word];
    }

    constexpr void Intersect(const PropertySet& other) {
        for (size_t word = 0; word < words_.size(); ++word)
            words_[word] &= other.words_[word];
    }

    size_t Count() const {
        size_t count = 0;
        for (const uint64_t word : words_)
            count += static_cast<size_t>(std::popcount(word));
        return count;
    }

    // Visits the members in ascending order.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (size_t word = 0; word < words_.size(); ++word) {
            // `rest & (rest - 1)` clears the lowest set bit, so the loop runs once per member:
            // 0b1010 yields bit 1, then bit 3.
            for (uint64_t rest = words_[word]; rest != 0; rest &= rest - 1)
                visit(static_cast<CssPropertyId>(word * kWordBits + static_cast<size_t>(std::countr_zero(rest))));
        }
    }

    const auto& Words() const { return words_; }
    bool operator==(const PropertySet&) const = default;

private:
    static constexpr size_t kWordBits = 64;
    static constexpr size_t WordOf(CssPropertyId id) { return static_cast<size_t>(id) / kWordBits; }
    // Id 70 lies in word 1, bit 6. The one must be 64 bits wide, as the shift goes up to 63.
    static constexpr uint64_t BitOf(CssPropertyId id) { return uint64_t{1} << static_cast<size_t>(id) % kWordBits; }

    // Rounded up, so 65 properties take two words.
    std::array<uint64_t, (kPropertyCount + kWordBits - 1) / kWordBits> words_{};
};

}  // namespace cssengine
