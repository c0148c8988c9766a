#pragma once

#include "win32/global_memory.h"
#include "win32/unknown.h"

enum STREAM_SEEK : DWORD { STREAM_SEEK_SET, STREAM_SEEK_CUR, STREAM_SEEK_END };

struct STATSTG {
    uint64_t cbSize = 0;
};

// The counts and the position that these calls give back are optional.
struct IStream : IUnknown {
    static constexpr IID kIid = MakeGuid("0000000C-0000-0000-C000-000000000046");

    // At the end of the stream a read succeeds with fewer bytes than were asked for.
    virtual HRESULT Read(void* bytes, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* bytes, ULONG count, ULONG* written) = 0;
    virtual HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) = 0;
    virtual HRESULT Stat(STATSTG* status) = 0;
};

// A growing stream over the block, or over a new one when the block is null. A failed call leaves the block the
// caller's.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool freeOnRelease, IStream** stream);

// Open modes of a file stream. Sharing is not enforced.
inline constexpr DWORD STGM_READ = 0;
inline constexpr DWORD STGM_WRITE = 0x1;
inline constexpr DWORD STGM_READWRITE = 0x2;
inline constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x10;
inline constexpr DWORD STGM_SHARE_DENY_WRITE = 0x20;
inline constexpr DWORD STGM_SHARE_DENY_NONE = 0x40;
inline constexpr DWORD STGM_CREATE = 0x1000;
// Refuses a path whose last segment is a symbolic link.
inline constexpr DWORD STGM_NOFOLLOW = 0x10000000;
