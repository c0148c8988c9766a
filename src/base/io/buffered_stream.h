#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "win32/com_ptr.h"
#include "win32/stream.h"

// Gathers small writes into large ones. Every failure of the stream throws RudException.
class BufferedStream {
public:
    static constexpr size_t kMinCapacity = 512;

    BufferedStream(IStream* stream, size_t capacity);
    // Works in the caller's buffer, unless that is too small.
    BufferedStream(IStream* stream, std::span<char> buffer);
    BufferedStream(const BufferedStream&) = delete;
    // Writes what is pending but cannot report a failure: call Flush or Close first.
    ~BufferedStream();

    void Write(std::string_view bytes) {
        if (bytes.size() > buffer_.size() - pending_)
            return WriteThrough(bytes);
        pending_ += bytes.copy(buffer_.data() + pending_, bytes.size());
    }

    void Flush();
    uint64_t Tell() const;
    void Seek(uint64_t offset);

    // Lets go of the stream. Without `flush` the pending bytes are dropped.
    void Close(bool flush);

private:
    void WriteThrough(std::string_view bytes);
    void WriteBlock(std::string_view bytes);
    IStream& Stream() const;

    KComPtr<IStream> stream_;
    std::vector<char> ownBuffer_;
    std::span<char> buffer_;
    size_t pending_ = 0;
};
