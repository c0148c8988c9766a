#pragma once

#include <memory>
#include <string_view>

#include "win32/types.h"

// A handle on a block of memory that may move when a stream makes it grow.
using HGLOBAL = struct GlobalMemory*;

// Movable and zero-filled, as every block is.
inline constexpr UINT GHND = 0x42;

// Null when there is no memory.
HGLOBAL GlobalAlloc(UINT flags, size_t size);
void GlobalFree(HGLOBAL block);
void* GlobalLock(HGLOBAL block);
void GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);

// The block's bytes, valid until it grows or is freed. Empty for a null handle.
std::string_view GlobalView(HGLOBAL block);

struct GlobalDeleter {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<GlobalMemory, GlobalDeleter>;
