/*
 * Creates and destroys wide strings whose header and null-terminated text share one block.
 */
#include "nvo/wide_string.h"

#include <new>

#include "nvo/memory.h"

namespace {

size_t BytesFor(size_t length) {
    return sizeof(KWideString) + (length + 1) * sizeof(char16_t);
}

}  // namespace

KWideString* _S_CreateWS(std::u16string_view head, std::u16string_view tail) {
    const size_t length = head.size() + tail.size();
    // The header holds the length in 32 bits, so a longer text gives null, as a failed allocation
    // does.
    void* block = length < UINT32_MAX ? _XFastAllocate(BytesFor(length)) : nullptr;
    if (!block)
        return nullptr;
    auto* string = new (block) KWideString{.references = 1, .length = static_cast<uint32_t>(length)};
    auto* text = reinterpret_cast<char16_t*>(string + 1);
    head.copy(text, head.size());
    tail.copy(text + head.size(), tail.size());
    text[length] = 0;
    return string;
}

// The reference count is not looked at here.
void _S_DestroyWS(KWideString* string) {
    _XFastDeallocate(string, BytesFor(string->length));
}
