#pragma once

#include <optional>

#include "base/text/text.h"

struct KSsWriteContext;

// Where a page's reference to a picture leads: to a URL, or to a file. The escapes of a file's reference are decoded,
// once; those of a URL are the server's to decode, and a file base has none.
WString ResolvePictureSource(WStringView source, WStringView base);

// Loads what a `src` of the current sheet names, and answers its number in `context.pictureBuffers`. Nothing when it
// cannot be read, is too large or is no picture. Each address is tried once in an import.
std::optional<uint32_t> LoadPicture(KSsWriteContext& context, WStringView source);
