#pragma once

#include <string_view>

#include "win32/types.h"

// The runtime's string object: a count of owners and a length, followed by the zero-terminated text.
// The text never changes, so owners share it.
struct KWideString {
    uint32_t references;
    uint32_t length;

    const char16_t* Text() const { return reinterpret_cast<const char16_t*>(this + 1); }
};

// A string with one owner that holds `head` and then `tail`; null when there is no memory.
OV_API KWideString* _S_CreateWS(std::u16string_view head, std::u16string_view tail);
OV_API void _S_DestroyWS(KWideString* string);
