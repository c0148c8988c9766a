#pragma once

// Clipboard text has a header of its own in front of the page. Both functions read a UTF-8 stream from its start, leave
// its position anywhere, and throw vy_exception when it fails.

#include <string>

#include "win32/stream.h"

// The offset of "<html"; 0 when there is none, or when content such as a table comes before it.
uint64_t FindPageStart(IStream& page);

// The address on the header's "SourceURL:" line; empty when there is none.
std::string ReadSourceUrl(IStream& page);
