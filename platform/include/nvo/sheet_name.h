// What the application accepts as the name of a sheet.
#pragma once

#include <cstddef>
#include <string_view>

#include "win32/types.h"

namespace ov {

inline constexpr size_t kMaxSheetNameLength = 31;
inline constexpr size_t kSheetNameBufferSize = 260;

// At most `length` units of a name, and never the first half of a surrogate pair alone.
constexpr std::u16string_view CutSheetName(std::u16string_view name, size_t length) {
    const bool splitsPair =
        length > 0 && length < name.size() && name[length - 1] >= 0xD800 && name[length - 1] < 0xDC00;
    return name.substr(0, splitsPair ? length - 1 : length);
}

}  // namespace ov

// A name has 1 to 31 characters, no control character, none of `: \ / ? * [ ]`, and no apostrophe at either end.
OV_API bool IsValidSheetName(const char16_t* name);

// Mends a name in a buffer of ov::kSheetNameBufferSize characters: cuts it to length and puts "_" for each
// character that is not allowed. An empty name becomes "Sheet".
OV_API void ValidateSheetName(char16_t* buffer);
