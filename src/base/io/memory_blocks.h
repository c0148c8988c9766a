#pragma once

#include <string_view>

#include "win32/com_ptr.h"
#include "win32/stream.h"

namespace rud {

// Reads a whole regular file into a new block. `block` is left alone on failure.
HRESULT CreateHGblFromFile(GlobalBlock& block, const char16_t* path);

}  // namespace rud

// A block, and a stream that owns a block, holding a copy of the bytes. Both throw std::bad_alloc.
GlobalBlock CreateHGblFromBuffer(std::string_view bytes);
KComPtr<IStream> CreateStreamFromBuffer(std::string_view bytes);
