#pragma once

#include <cstddef>

#include "win32/types.h"

// Pages of their own, outside the heap: a block that is released goes back to the system at once, and leaves no hole
// among the heap's small blocks.
inline constexpr DWORD MEM_COMMIT = 0x1000;
inline constexpr DWORD MEM_RESERVE = 0x2000;
inline constexpr DWORD MEM_DECOMMIT = 0x4000;
inline constexpr DWORD MEM_RELEASE = 0x8000;
inline constexpr DWORD PAGE_READWRITE = 0x04;
// With MEM_COMMIT | MEM_RESERVE: the pages lie on a multiple of the large-page size, which the size must be a multiple
// of, and the system backs them with large pages where it can, so that touching them first costs one fault for each
// large page instead of one for each small page.
inline constexpr DWORD MEM_LARGE_PAGES = 0x20000000;

size_t GetLargePageMinimum();

// Zero-filled. MEM_COMMIT | MEM_RESERVE, with or without MEM_LARGE_PAGES, of PAGE_READWRITE memory at an address of
// the system's choice; null when there is no memory. Or MEM_COMMIT of PAGE_READWRITE memory again, at an address
// inside what an earlier call gave: pages that were decommitted come back zero-filled.
void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protection);
// MEM_RELEASE, with size 0, of what VirtualAlloc gave; or MEM_DECOMMIT of whole pages inside it, which go back to the
// system until they are committed again.
BOOL VirtualFree(void* address, size_t size, DWORD freeType);
