#pragma once

#include <string_view>

#include "base/text/text.h"

namespace html {

// A set of bytes, for scanning a run of them with one look-up each. 0 is in no set.
class ByteSet {
public:
    static constexpr ByteSet Of(std::string_view members) {
        ByteSet set;
        for (const char member : members)
            set.members_[static_cast<unsigned char>(member)] = true;
        return set;
    }

    static constexpr ByteSet AllBut(std::string_view others) {
        ByteSet set = Of(others);
        for (bool& member : set.members_)
            member = !member;
        set.members_[0] = false;
        return set;
    }

    // `c` is a byte, or -1 for the end of the input, which is in no set.
    constexpr bool Has(int c) const { return c >= 0 && members_[static_cast<size_t>(c)]; }

private:
    bool members_[256] = {};
};

// Tabs, form feeds and carriage returns never get past the input.
inline constexpr ByteSet kWhite = ByteSet::Of(" \n");
inline constexpr ByteSet kNameCharacters =
    ByteSet::Of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.:_");

constexpr bool IsQuote(int c) {
    return c == '"' || c == '\'';
}

}  // namespace html
