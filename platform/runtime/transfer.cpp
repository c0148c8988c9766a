#include "nvo/transfer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <type_traits>

namespace {

constexpr char kLibraryFile[] = "libcurl.so.4";
constexpr char kProtocols[] = "http,https,ftp";
constexpr long kMaxRedirections = 5;
constexpr long kHttpOk = 200;

struct Sink {
    IStream* stream;
    uint64_t room;
};

// The transfer library, with the several libraries that it needs in turn, takes longer to load than most pages take
// to read, so it is loaded when the first address is fetched rather than at every start.
struct TransferLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) setOption = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getInfo = nullptr;
    decltype(&curl_strequal) equalNoCase = nullptr;

    bool IsLoaded() const { return equalNoCase != nullptr; }
};

// Loaded once and kept for the life of the process; empty when the library or one of its functions is missing.
const TransferLibrary& Library() {
    static const TransferLibrary library = [] {
        TransferLibrary loaded;
        void* const handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return loaded;
        const auto take = [handle](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        if (take(loaded.globalInit, "curl_global_init") && take(loaded.globalCleanup, "curl_global_cleanup") &&
            take(loaded.easyInit, "curl_easy_init") && take(loaded.easyCleanup, "curl_easy_cleanup") &&
            take(loaded.setOption, "curl_easy_setopt") && take(loaded.perform, "curl_easy_perform") &&
            take(loaded.getInfo, "curl_easy_getinfo") && take(loaded.equalNoCase, "curl_strequal"))
            return loaded;
        dlclose(handle);
        return TransferLibrary{};
    }();
    return library;
}

// Taking fewer bytes than were offered makes the transfer fail.
size_t Receive(char* bytes, size_t /*one*/, size_t count, void* context) {
    Sink& sink = *static_cast<Sink*>(context);
    if (!sink.stream)
        return count;
    ULONG written = 0;
    if (count > sink.room || FAILED(sink.stream->Write(bytes, static_cast<ULONG>(count), &written)))
        return 0;
    sink.room -= written;
    return written;
}

// An FTP transfer that ends without an error has delivered the file; an HTTP one may have delivered an error page.
bool WasDelivered(const TransferLibrary& curl, CURL* transfer) {
    const char* scheme = nullptr;
    long status = 0;
    curl.getInfo(transfer, CURLINFO_SCHEME, &scheme);
    curl.getInfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return status == kHttpOk || (scheme && curl.equalNoCase(scheme, "ftp"));
}

bool Perform(const TransferLibrary& curl, CURL* transfer, const UrlRequest& request, IStream* body) {
    Sink sink{body, request.maxBytes};
    if (curl.setOption(transfer, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK ||
        curl.setOption(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) != CURLE_OK)
        return false;
    curl.setOption(transfer, CURLOPT_URL, request.url);
    curl.setOption(transfer, CURLOPT_NOPROGRESS, 1L);
    curl.setOption(transfer, CURLOPT_NOSIGNAL, 1L);
    curl.setOption(transfer, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    curl.setOption(transfer, CURLOPT_FOLLOWLOCATION, long{request.followRedirections});
    curl.setOption(transfer, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl.setOption(transfer, CURLOPT_NOBODY, long{body == nullptr});
    curl.setOption(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl.setOption(transfer, CURLOPT_WRITEDATA, &sink);
    return curl.perform(transfer) == CURLE_OK && WasDelivered(curl, transfer);
}

}  // namespace

bool _XUrlTransfer(const UrlRequest& request, IStream* body) {
    const TransferLibrary& curl = Library();
    if (!curl.IsLoaded() || curl.globalInit(CURL_GLOBAL_ALL) != CURLE_OK)
        return false;
    CURL* transfer = curl.easyInit();
    const bool delivered = transfer && Perform(curl, transfer, request, body);
    curl.easyCleanup(transfer);
    curl.globalCleanup();
    return delivered;
}
