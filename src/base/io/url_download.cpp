/*
 * Fetches an address into a temporary file and from there into memory, all during construction. A
 * refused address, a failed transfer or a failed read leaves bytes_ empty, which CreateStream
 * answers with null.
 */
#include "base/io/url_download.h"

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "base/io/paths.h"
#include "nvo/streams.h"
#include "nvo/transfer.h"
#include "win32/file_system.h"

namespace {

// The file loses its name at once, so it goes with the stream however the download ends.
KComPtr<IStream> CreateDownloadFile() {
    KComPtr<IStream> file;
    if (const std::optional<WString> path = GetTempFileNameW(GetTempPathW(), u"zel")) {
        _XCreateStreamOnFile(path->c_str(), STGM_READWRITE | STGM_NOFOLLOW, file.Put());
        // This runs even if the open failed, so no file stays behind. An open file keeps its
        // content without a name.
        DeleteFileW(*path);
    }
    return file;
}

}  // namespace

KUrlDownload::KUrlDownload(WStringView url, uint32_t timeoutSeconds) {
    Download(url, timeoutSeconds);
}

KComPtr<IStream> KUrlDownload::CreateStream() const {
    return bytes_.empty() ? nullptr : CreateStreamFromBuffer(bytes_);
}

void KUrlDownload::Download(WStringView url, uint32_t timeoutSeconds) {
    // Escaping comes before the check, so the text that is checked is the very text that is
    // requested.
    const std::string address = EscapeUrl(WideToUtf8(url));
    const KComPtr<IStream> file = IsDownloadableUrl(address) ? CreateDownloadFile() : nullptr;
    const UrlRequest request{.url = address.c_str(), .timeoutSeconds = timeoutSeconds, .maxBytes = kMaxResourceBytes};
    // ReadToEnd starts at the current position, so the file must first go back to its start.
    if (file && _XUrlTransfer(request, file.Get()) && SUCCEEDED(file->Seek(0, STREAM_SEEK_SET, nullptr)))
        bytes_ = ReadToEnd(*file).value_or("");
}
