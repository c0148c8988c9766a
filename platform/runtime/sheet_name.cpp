/*
 * Tests sheet names against a fixed set of rules and repairs them in place.
 */
#include "nvo/sheet_name.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::u16string_view kFallbackName = u"Sheet";

bool IsForbidden(char16_t c) {
    return c < u' ' || std::u16string_view(u":\\/?*[]").find(c) != std::u16string_view::npos;
}

}  // namespace

bool IsValidSheetName(const char16_t* name) {
    const std::u16string_view text = name ? name : u"";
    return !text.empty() && text.size() <= ov::kMaxSheetNameLength && std::ranges::none_of(text, IsForbidden) &&
           text.front() != u'\'' && text.back() != u'\'';
}

void ValidateSheetName(char16_t* buffer) {
    size_t length = ov::CutSheetName(buffer, ov::kMaxSheetNameLength).size();
    // The buffer must have room for the fallback and its null, even when the name is empty.
    if (length == 0)
        length = kFallbackName.copy(buffer, kFallbackName.size());
    buffer[length] = u'\0';

    std::replace_if(buffer, buffer + length, IsForbidden, u'_');
    // Apostrophes are replaced only at the ends: 'a'b' becomes _a'b_. The fallback keeps length
    // above zero, so length - 1 is valid.
    for (char16_t* end : {buffer, buffer + length - 1}) {
        if (*end == u'\'')
            *end = u'_';
    }
}
