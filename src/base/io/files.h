#pragma once

// Reading what pages name. A page may name anything, so only regular files open and every read has a cap.

#include <optional>

#include "base/text/text.h"
#include "win32/com_ptr.h"
#include "win32/stream.h"

// The most that a style sheet or a picture may hold.
inline constexpr uint64_t kMaxResourceBytes = 64 << 20;

// The file that a resolved reference names: "file://" is dropped and back slashes become '/'. Escapes stay.
WString LocalPathOfReference(WStringView reference);

// Null unless the path names a regular file that can be read.
KComPtr<IStream> OpenRegularFile(WStringView path);

// Nothing when the file does not open, cannot be read to its end or is larger than the cap.
std::optional<std::string> ReadRegularFile(WStringView path, uint64_t maxBytes = kMaxResourceBytes);

// The bytes from the stream's position to its end; nothing when a read fails or there are more than the cap.
std::optional<std::string> ReadToEnd(IStream& stream, uint64_t maxBytes = UINT64_MAX);

// Writes all of the bytes; a write that takes nothing is a failure.
HRESULT WriteAll(IStream& stream, std::string_view bytes);

// True when the file exists and, with every link followed, lies under the folder.
bool IsInsideFolder(WStringView path, WStringView folder);
