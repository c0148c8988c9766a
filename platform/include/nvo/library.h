#pragma once

#include "win32/types.h"

using HMODULE = struct LoadedLibrary*;

// Loads a component of the system by its bare file name; null when it is not installed.
OV_API HMODULE _Xloadlibrary(const char16_t* name, DWORD flags);
OV_API HRESULT _Xgetprocaddr(HMODULE library, const char* name, void** address);
OV_API void _Xfreelibrary(HMODULE library);
