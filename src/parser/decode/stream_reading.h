#pragma once

// Both throw vy_exception when the stream fails.

#include <string>

#include "base/check.h"
#include "win32/stream.h"

namespace decode {

inline void Rewind(IStream& stream) {
    ThrowIfFailed(stream.Seek(0, STREAM_SEEK_SET, nullptr));
}

// Appends the next `count` bytes, or all that are left. Gives their number.
inline size_t ReadMore(IStream& stream, ULONG count, std::string& out) {
    const size_t start = out.size();
    out.resize(start + count);
    ULONG total = 0;
    for (ULONG read = 1; read != 0 && total < count; total += read) {
        read = 0;
        ThrowIfFailed(stream.Read(out.data() + start + total, count - total, &read));
    }
    out.resize(start + total);
    return total;
}

}  // namespace decode
