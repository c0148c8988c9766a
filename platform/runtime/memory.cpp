/*
 * Forwards two pairs of heap functions to the global operator new and delete, and the rest to the
 * Win32 global memory calls. A failed allocation answers null instead of throwing, so callers must
 * check.
 */
#include "nvo/memory.h"

#include <new>

void* _XFastAllocate(size_t size) {
    return operator new(size, std::nothrow);
}

void _XFastDeallocate(void* block, size_t /*size*/) {
    operator delete(block);
}

void* mfxGlobalAlloc(size_t size) {
    return operator new(size, std::nothrow);
}

void mfxGlobalFree(void* block) {
    operator delete(block);
}

HGLOBAL _XGblAlloc(UINT flags, size_t size) {
    return GlobalAlloc(flags, size);
}

void _XGblFree(HGLOBAL block) {
    GlobalFree(block);
}

void* _XGblLock(HGLOBAL block) {
    return GlobalLock(block);
}

void _XGblUnlock(HGLOBAL block) {
    GlobalUnlock(block);
}

size_t _XGblSize(HGLOBAL block) {
    return GlobalSize(block);
}
