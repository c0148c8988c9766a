#pragma once

// Reference-counted blocks as the suite runtime lays them out: a count and a size, then the payload that callers hold.

#include <cstdint>
#include <memory>

void* AllocSharedBlock(uint32_t size);
void AddRefSharedBlock(const void* payload);
void ReleaseSharedBlock(const void* payload);
uint32_t SharedBlockSize(const void* payload);

// A shared block that holds the characters and a terminating 0. All empty strings are one block.
const char16_t* AllocSharedWString(uint32_t length, const char16_t* characters);

struct SharedBlockDeleter {
    void operator()(const void* payload) const { ReleaseSharedBlock(payload); }
};
using SharedWString = std::unique_ptr<const char16_t, SharedBlockDeleter>;
