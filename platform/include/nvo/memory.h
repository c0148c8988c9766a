#pragma once

#include "win32/global_memory.h"

// Memory of COM-style objects and shared blocks; null when there is none.
OV_API void* _XFastAllocate(size_t size);
OV_API void _XFastDeallocate(void* block, size_t size);

// Memory of nodes and records; null when there is none.
OV_API void* mfxGlobalAlloc(size_t size);
OV_API void mfxGlobalFree(void* block);

OV_API HGLOBAL _XGblAlloc(UINT flags, size_t size);
OV_API void _XGblFree(HGLOBAL block);
OV_API void* _XGblLock(HGLOBAL block);
OV_API void _XGblUnlock(HGLOBAL block);
OV_API size_t _XGblSize(HGLOBAL block);
