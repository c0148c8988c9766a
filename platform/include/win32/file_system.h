#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win32/com_ptr.h"
#include "win32/stream.h"

// The path as the operating system takes it: UTF-8, with drive C: in the folder $OV_DRIVE_C.
// Empty, which names no file, for a drive that does not exist and for a path with a NUL in it.
std::string NativePath(std::u16string_view path);

// $TMPDIR, ending in '/'.
std::u16string GetTempPathW();

// Creates an empty file with a new name in the folder, for its owner alone, and answers its path.
std::optional<std::u16string> GetTempFileNameW(std::u16string_view folder, std::u16string_view prefix);

// Creates a folder for its owner alone; false when the name is taken.
bool CreateDirectoryW(std::u16string_view path);
// Removes an empty folder.
bool RemoveDirectoryW(std::u16string_view path);
bool DeleteFileW(std::u16string_view path);
// Replaces a file that is in the way.
bool MoveFileW(std::u16string_view from, std::u16string_view to);

// Creates the folder when it is missing. True when it is then a real folder, the user's own and closed to others.
bool EnsurePrivateDirectory(std::u16string_view path);

// Removes a folder with all that is in it, without following links.
bool RemoveTree(std::u16string_view path);

// The path without links, "." and ".."; nothing when it does not exist.
std::optional<std::u16string> GetFinalPathNameW(std::u16string_view path);

bool PathFileExistsW(std::u16string_view path);

// Nothing unless the path names a regular file.
std::optional<uint64_t> GetFileSize(std::u16string_view path);

// A stream on a file that the caller has opened and closes once the stream is gone.
KComPtr<IStream> CreateDescriptorStream(int descriptor);

// A stream on a file, opened with STGM_ flags. Only regular files open for reading, so no read can block for ever.
HRESULT CreateFileStream(std::u16string_view path, DWORD mode, IStream** stream);
