#pragma once

#include <cstddef>

#include "win32/types.h"

// Pages of their own, outside the heap: a block that is released goes back to the system at once, and leaves no hole
// among the heap's small blocks.
inline constexpr DWORD MEM_COMMIT = 0x1000;
inline constexpr DWORD MEM_RESERVE = 0x2000;
inline constexpr DWORD MEM_RELEASE = 0x8000;
inline constexpr DWORD PAGE_READWRITE = 0x04;

// Zero-filled. Only MEM_COMMIT | MEM_RESERVE of PAGE_READWRITE memory at an address of the system's choice; null
// when there is no memory.
void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protection);
// Only MEM_RELEASE, with size 0, of what VirtualAlloc gave.
BOOL VirtualFree(void* address, size_t size, DWORD freeType);
