#include "base/text/ws_string.h"

#include <cstdint>
#include <new>

// The strings have the runtime's layout, but their memory is cut from the small blocks that the nodes holding them
// come from: a page makes a string for nearly every cell, and most of them are short.
KWideString* WsString::Create(WStringView head, WStringView tail) {
    const size_t length = head.size() + tail.size();
    if (length == 0)
        return nullptr;
    if (length >= UINT32_MAX)
        throw std::bad_alloc();
    auto* string = new (small_blocks::Allocate(BytesOf(length)))
        KWideString{.references = 1, .length = static_cast<uint32_t>(length)};
    auto* text = reinterpret_cast<char16_t*>(string + 1);
    head.copy(text, head.size());
    tail.copy(text + head.size(), tail.size());
    text[length] = 0;
    return string;
}
