/*
 * Opens streams on files and memory blocks and tests whether files exist, through the Win32 layer.
 */
#include "nvo/streams.h"

#include "win32/file_system.h"

HRESULT _XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream) {
    return CreateFileStream(path ? path : u"", mode, stream);
}

HRESULT _XCreateStreamOnHGBL(HGLOBAL block, BOOL freeOnRelease, IStream** stream) {
    return CreateStreamOnHGlobal(block, freeOnRelease, stream);
}

BOOL _XIsFileExist(const char16_t* path) {
    return path && GetFileSize(path);
}

// The mode is ignored, so 0 says only that the path exists.
int _Xaccess(const char16_t* path, int /*mode*/) {
    return path && PathFileExistsW(path) ? 0 : -1;
}
