#pragma once

#include "win32/stream.h"

struct UrlRequest {
    // Escaped. Only http, https and ftp addresses are fetched, also after a redirection.
    const char* url = nullptr;
    uint32_t timeoutSeconds = 0;
    // A longer body fails the transfer.
    uint64_t maxBytes = 64 << 20;
    bool followRedirections = false;
};

// Fetches a resource into `body`, or only its headers when `body` is null. True when the server delivered it.
OV_API bool _XUrlTransfer(const UrlRequest& request, IStream* body);
