// Small routines for the host's own texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

inline std::u16string_view TextOrEmpty(const char16_t* text) {
    return text ? text : std::u16string_view();
}

inline bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

inline char16_t ToUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

inline bool IsLetter(char16_t c) {
    return ToUpper(c) >= u'A' && ToUpper(c) <= u'Z';
}

// The key under which names are looked up: they do not differ by the case of their letters A to Z.
inline std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    std::ranges::transform(folded, folded.begin(), ToUpper);
    return folded;
}

inline bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, ToUpper, ToUpper);
}

// A few ASCII characters, told apart by one test of a mask rather than by a search of the list.
class AsciiSet {
public:
    constexpr explicit AsciiSet(std::u16string_view characters) {
        for (const char16_t c : characters)
            masks_[c / kBits] |= uint64_t{1} << (c % kBits);
    }

    constexpr bool Contains(char16_t c) const { return c < 2 * kBits && (masks_[c / kBits] >> (c % kBits) & 1); }

private:
    static constexpr unsigned kBits = 64;
    uint64_t masks_[2] = {};
};

// Reads a text from left to right.
class Scanner {
public:
    explicit Scanner(std::u16string_view text) : rest_(text) {}

    std::u16string_view Rest() const { return rest_; }
    bool AtEnd() const { return rest_.empty(); }

    // Steps over `c`, in either case, if it comes next.
    bool Take(char16_t c) {
        const bool found = !rest_.empty() && ToUpper(rest_.front()) == ToUpper(c);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    template <class Predicate>
    std::u16string_view TakeWhile(Predicate belongs) {
        size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length]))
            ++length;
        const std::u16string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::u16string_view TakeDigits() { return TakeWhile(IsDigit); }

    // A whole number of `fewest` to `most` digits (nine at most), or -1.
    int TakeNumber(size_t fewest, size_t most) {
        const std::u16string_view digits = TakeDigits();
        if (digits.size() < fewest || digits.size() > most)
            return -1;
        int value = 0;
        for (const char16_t digit : digits)
            value = value * 10 + (digit - u'0');
        return value;
    }

    void SkipSpaces() {
        TakeWhile([](char16_t c) { return c == u' '; });
    }

private:
    std::u16string_view rest_;
};

}  // namespace host
