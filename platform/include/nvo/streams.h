#pragma once

#include "win32/stream.h"

// `mode` is made of STGM_ flags.
OV_API HRESULT _XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream);
OV_API HRESULT _XCreateStreamOnHGBL(HGLOBAL block, BOOL freeOnRelease, IStream** stream);

OV_API BOOL _XIsFileExist(const char16_t* path);
// 0 when the path exists.
OV_API int _Xaccess(const char16_t* path, int mode);
