/*
 * Puts a header with a count and a size before each payload and hands out the payload's address,
 * from which the other calls step back to the header. A block starts with one reference, and the
 * release that brings the count to 0 frees it. Strings are built on the same blocks.
 */
#include "base/objects/shared_block.h"

#include <algorithm>
#include <new>

#include "nvo/memory.h"
#include "nvo/shared_block_header.h"

namespace {

using Header = SharedBlockHeader;

// Its own reference is never given up, so it is never freed.
struct {
    Header header{1, sizeof(char16_t)};
    char16_t text[1] = {};
} emptyString;

}  // namespace

void* AllocSharedBlock(uint32_t size) {
    void* block = _XFastAllocate(sizeof(Header) + size);
    if (!block)
        throw std::bad_alloc();
    return new (block) Header{1, size} + 1;
}

void AddRefSharedBlock(const void* payload) {
    ++Header::Of(payload).references;
}

void ReleaseSharedBlock(const void* payload) {
    Header& header = Header::Of(payload);
    if (--header.references == 0)
        _XFastDeallocate(&header, sizeof header + header.size);
}

uint32_t SharedBlockSize(const void* payload) {
    return Header::Of(payload).size;
}

const char16_t* AllocSharedWString(uint32_t length, const char16_t* characters) {
    if (length == 0) {
        ++emptyString.header.references;
        return emptyString.text;
    }
    if (length >= UINT32_MAX / sizeof(char16_t))
        throw std::bad_alloc();
    // The size counts the terminator, so three characters take (3 + 1) * 2 = 8 bytes. The check
    // above keeps this product within 32 bits.
    auto* text = static_cast<char16_t*>(AllocSharedBlock((length + 1) * sizeof(char16_t)));
    *std::copy_n(characters, length, text) = 0;
    return text;
}
