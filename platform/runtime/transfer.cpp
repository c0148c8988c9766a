#include "nvo/transfer.h"

#include <curl/curl.h>

namespace {

constexpr char kProtocols[] = "http,https,ftp";
constexpr long kMaxRedirections = 5;
constexpr long kHttpOk = 200;

struct Sink {
    IStream* stream;
    uint64_t room;
};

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
bool WasDelivered(CURL* transfer) {
    const char* scheme = nullptr;
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_SCHEME, &scheme);
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return status == kHttpOk || (scheme && curl_strequal(scheme, "ftp"));
}

bool Perform(CURL* transfer, const UrlRequest& request, IStream* body) {
    Sink sink{body, request.maxBytes};
    if (curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK ||
        curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) != CURLE_OK)
        return false;
    curl_easy_setopt(transfer, CURLOPT_URL, request.url);
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, long{request.followRedirections});
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(transfer, CURLOPT_NOBODY, long{body == nullptr});
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);
    return curl_easy_perform(transfer) == CURLE_OK && WasDelivered(transfer);
}

}  // namespace

bool _XUrlTransfer(const UrlRequest& request, IStream* body) {
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        return false;
    CURL* transfer = curl_easy_init();
    const bool delivered = transfer && Perform(transfer, request, body);
    curl_easy_cleanup(transfer);
    curl_global_cleanup();
    return delivered;
}
