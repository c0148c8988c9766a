/*
 * Turns references into paths, opens files, and moves whole contents from and to streams.
 * ReadRegularFile opens through OpenRegularFile and reads through ReadToEnd, which sizes its first
 * buffer by the stream's stated length but takes only a read of zero bytes as the end.
 * LocalPathOfReference merely rewrites text, while IsInsideFolder asks the system for the final
 * paths.
 */
#include "base/io/files.h"

#include "nvo/streams.h"
#include "win32/file_system.h"

namespace {

constexpr size_t kLargestTransfer = 1 << 30;

// What is left of the stream by its own account, which is only a hint: a file may grow or shrink meanwhile.
uint64_t BytesLeft(IStream& stream) {
    STATSTG status;
    uint64_t position = 0;
    // Without an answer the guess is 0, and ReadToEnd starts with one byte and grows from there.
    if (FAILED(stream.Stat(&status)) || FAILED(stream.Seek(0, STREAM_SEEK_CUR, &position)))
        return 0;
    // A position beyond the end gives 0 here instead of a wrapped, huge difference.
    return status.cbSize - std::min(position, status.cbSize);
}

}  // namespace

WString LocalPathOfReference(WStringView reference) {
    WString path(reference);
    std::replace(path.begin(), path.end(), u'\\', u'/');
    for (const WStringView scheme : {u"file://localhost/", u"file:///"}) {
        if (StartsWithNoCase(path, scheme)) {
            const bool hasDrive = path.size() > scheme.size() + 1 && path[scheme.size() + 1] == ':';
            return path.substr(hasDrive ? scheme.size() : scheme.size() - 1);
        }
    }
    return path;
}

KComPtr<IStream> OpenRegularFile(WStringView path) {
    KComPtr<IStream> file;
    // c_str() ends at the first NUL, so a path holding one would open a shorter name than the one
    // given.
    if (!Contains(path, {u"\0", 1}))
        _XCreateStreamOnFile(WString(path).c_str(), STGM_SHARE_DENY_NONE, file.Put());
    return file;
}

std::optional<std::string> ReadRegularFile(WStringView path, uint64_t maxBytes) {
    const KComPtr<IStream> file = OpenRegularFile(path);
    return file ? ReadToEnd(*file, maxBytes) : std::nullopt;
}

std::optional<std::string> ReadToEnd(IStream& stream, uint64_t maxBytes) {
    const uint64_t expected = BytesLeft(stream);
    if (expected > maxBytes)
        return std::nullopt;
    // One byte more, so that the read which finds the end needs no larger buffer.
    std::string bytes(expected + 1, '\0');
    // A stream of exactly maxBytes still gets the read that finds its end; one byte more leaves
    // the loop with nothing. If 100 bytes were expected and 101 arrive, the buffer grows from 101
    // to 2 * 101 + 4096 = 4298.
    for (size_t size = 0; size <= maxBytes;) {
        if (size == bytes.size())
            bytes.resize(2 * size + 4096);
        ULONG read = 0;
        if (FAILED(stream.Read(&bytes[size], std::min(bytes.size() - size, kLargestTransfer), &read)))
            break;
        if (read == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += read;
    }
    return std::nullopt;
}

HRESULT WriteAll(IStream& stream, std::string_view bytes) {
    while (!bytes.empty()) {
        ULONG written = 0;
        const HRESULT result = stream.Write(bytes.data(), std::min(bytes.size(), kLargestTransfer), &written);
        // Going on after a write that took nothing could repeat the same call forever.
        if (FAILED(result) || written == 0)
            return FAILED(result) ? result : STG_E_ACCESSDENIED;
        bytes.remove_prefix(written);
    }
    return S_OK;
}

bool IsInsideFolder(WStringView path, WStringView folder) {
    const std::optional<WString> realPath = GetFinalPathNameW(path);
    const std::optional<WString> realFolder = GetFinalPathNameW(folder);
    // The closing '/' keeps "/a/bc" from counting as inside "/a/b". The folder does not count as
    // inside itself.
    return realPath && realFolder &&
           realPath->starts_with(realFolder->ends_with('/') ? *realFolder : *realFolder + u'/');
}
