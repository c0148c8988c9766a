/*
 * Hands out reference-counted blocks with the count and size in a header just before the payload.
 * Callers hold only the payload pointer, from which the other functions step back to the header,
 * so it must be the exact pointer that was handed out.
 */
#include "frame/base/shared_block.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "nvo/memory.h"

namespace {

struct Header {
    std::atomic<uint32_t> references;
    uint32_t size;
};

// Its own reference is never given up, so it is never freed.
struct {
    Header header{1, sizeof(char16_t)};
    char16_t text[1] = {};
} emptyString;

Header& HeaderOf(const void* payload) {
    return static_cast<Header*>(const_cast<void*>(payload))[-1];
}

}  // namespace

void* AllocSharedBlock(uint32_t size) {
    void* block = _XFastAllocate(sizeof(Header) + size);
    if (!block)
        throw std::bad_alloc();
    return new (block) Header{1, size} + 1;
}

void AddRefSharedBlock(const void* payload) {
    ++HeaderOf(payload).references;
}

void ReleaseSharedBlock(const void* payload) {
    Header& header = HeaderOf(payload);
    if (--header.references == 0)
        _XFastDeallocate(&header, sizeof header + header.size);
}

uint32_t SharedBlockSize(const void* payload) {
    return HeaderOf(payload).size;
}

const char16_t* AllocSharedWString(uint32_t length, const char16_t* characters) {
    if (length == 0) {
        // Counted too, so that a matching release leaves the first reference in place.
        ++emptyString.header.references;
        return emptyString.text;
    }
    // 2147483646 characters still pass: with the terminator they take 4294967294 bytes, which fits
    // the 32-bit size.
    if (length >= UINT32_MAX / sizeof(char16_t))
        throw std::bad_alloc();
    auto* text = static_cast<char16_t*>(AllocSharedBlock((length + 1) * sizeof(char16_t)));
    *std::copy_n(characters, length, text) = 0;
    return text;
}
