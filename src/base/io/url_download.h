#pragma once

#include "base/text/text.h"
#include "win32/com_ptr.h"
#include "win32/stream.h"

// A resource fetched from an http, https or ftp address.
class KUrlDownload {
public:
    // Fetches at once, blocking for the time-out at most. Any failure leaves no bytes.
    KUrlDownload(WStringView url, uint32_t timeoutSeconds);

    const std::string& Bytes() const { return bytes_; }

    // A stream over a copy of the bytes; null when there are none.
    KComPtr<IStream> CreateStream() const;

private:
    void Download(WStringView url, uint32_t timeoutSeconds);

    std::string bytes_;
};
