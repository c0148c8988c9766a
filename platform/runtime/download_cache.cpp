/*
 * Downloads an address into a cache folder and answers the path of the file. The name is a hash of
 * the address, so the same address leads to the same file each time. The data goes to a temporary
 * file first and takes the final name only when the transfer is complete.
 */
#include "nvo/download_cache.h"

#include <unistd.h>

#include "win32/code_page.h"
#include "win32/com_ptr.h"
#include "win32/file_system.h"
#include "win32/number_text.h"

namespace {

// "zel_", the MD5 of the address's UTF-16 bytes, ".tmp".
std::u16string CacheFileName(std::string_view url) {
    constexpr std::u16string_view kHexDigits = u"0123456789abcdef";
    const std::u16string wideUrl = Utf8ToWide(url);
    Md5Digest digest;
    _XMakeMD5({reinterpret_cast<const char*>(wideUrl.data()), wideUrl.size() * sizeof(char16_t)}, digest);
    std::u16string name = u"zel_";
    for (uint8_t byte : digest)
        name += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return name + u".tmp";
}

bool DownloadToFile(const UrlRequest& request, std::u16string_view path) {
    KComPtr<IStream> file;
    return SUCCEEDED(CreateFileStream(path, STGM_WRITE | STGM_CREATE, file.Put())) &&
           _XUrlTransfer(request, file.Get());
}

}  // namespace

bool _XUrlDownloadToCacheFile(const UrlRequest& request, std::u16string& path) {
    // The effective user id in the name gives each user a folder of their own under the shared
    // temporary path.
    const std::u16string folder = GetTempPathW() + u"nvo-cache-" + IntegerToText(geteuid());
    if (!EnsurePrivateDirectory(folder))
        return false;
    // Set before the transfer, so `path` is changed even when the answer is false.
    path = folder + u'/' + CacheFileName(request.url);

    // Another process may be reading the cached file, so it is replaced in one step.
    const std::optional<std::u16string> partial = GetTempFileNameW(folder + u'/', u"zel");
    if (!partial)
        return false;
    // A failed download skips the move, which leaves an earlier cached file as it was.
    if (DownloadToFile(request, *partial) && MoveFileW(*partial, path))
        return true;
    DeleteFileW(*partial);
    return false;
}
