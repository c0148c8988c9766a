/*
 * Gathers bytes in a buffer and passes them to the stream in blocks: in one call up to kChunkSize,
 * in retried chunks above it. Write copies what fits; otherwise WriteThrough tops up the buffer,
 * flushes it, sends whole buffers directly and keeps the rest. pending_ counts the bytes that the
 * stream has not been given yet, so Tell adds them and Seek flushes before it moves. After Close,
 * whatever reaches Stream() throws.
 */
#include "base/io/buffered_stream.h"

#include <algorithm>

#include "base/check.h"

namespace {

constexpr size_t kChunkSize = 0xFA000;
constexpr int kMaxFailuresInARow = 20;

void CheckIo(HRESULT result) {
    if (FAILED(result))
        ThrowDiskIoError(result);
}

void WriteAtOnce(IStream& stream, std::string_view bytes) {
    ULONG written = 0;
    CheckIo(stream.Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written));
    if (written != bytes.size())
        ThrowDiskIoError(STG_E_ACCESSDENIED);
}

void WriteInChunks(IStream& stream, std::string_view bytes) {
    int failures = 0;
    while (!bytes.empty()) {
        ULONG written = 0;
        const HRESULT result = stream.Write(bytes.data(), std::min(bytes.size(), kChunkSize), &written);
        // Bytes that a failing write did take must not be written twice.
        bytes.remove_prefix(std::min<size_t>(written, bytes.size()));
        // A failing write counts as a failure even if it took some bytes; the twentieth in a row
        // throws.
        if (SUCCEEDED(result) && written > 0)
            failures = 0;
        else if (++failures == kMaxFailuresInARow)
            ThrowDiskIoError(FAILED(result) ? result : STG_E_ACCESSDENIED);
    }
}

}  // namespace

BufferedStream::BufferedStream(IStream* stream, size_t capacity)
    : stream_(stream), ownBuffer_(std::max(capacity, kMinCapacity)), buffer_(ownBuffer_) {}

// When the caller's buffer is large enough, ownBuffer_ stays empty and the caller's memory must
// outlive this object, because the destructor still flushes from it.
BufferedStream::BufferedStream(IStream* stream, std::span<char> buffer)
    : stream_(stream),
      ownBuffer_(buffer.size() < kMinCapacity ? kMinCapacity : 0),
      buffer_(ownBuffer_.empty() ? buffer : ownBuffer_) {}

BufferedStream::~BufferedStream() {
    try {
        Flush();
    } catch (...) {
        // Whoever cares about the outcome has flushed already.
    }
}

void BufferedStream::Flush() {
    // pending_ becomes 0 before the write, so the bytes of a failed flush are not sent again by
    // the destructor.
    WriteBlock({buffer_.data(), std::exchange(pending_, 0)});
}

uint64_t BufferedStream::Tell() const {
    uint64_t position = 0;
    CheckIo(Stream().Seek(0, STREAM_SEEK_CUR, &position));
    return position + pending_;
}

void BufferedStream::Seek(uint64_t offset) {
    Flush();
    CheckIo(Stream().Seek(static_cast<int64_t>(offset), STREAM_SEEK_SET, nullptr));
}

void BufferedStream::Close(bool flush) {
    if (flush)
        Flush();
    pending_ = 0;
    stream_.Reset();
}

void BufferedStream::WriteThrough(std::string_view bytes) {
    // Write comes here only when the bytes exceed the room, so remove_prefix stays in range and
    // neither Write below returns here. With a buffer of 512, 500 pending and 1100 new bytes, 12
    // fill the buffer, 1024 go out directly and 64 stay pending.
    const size_t room = buffer_.size() - pending_;
    Write(bytes.substr(0, room));
    Flush();
    bytes.remove_prefix(room);

    const size_t wholeBuffers = bytes.size() - bytes.size() % buffer_.size();
    WriteBlock(bytes.substr(0, wholeBuffers));
    Write(bytes.substr(wholeBuffers));
}

void BufferedStream::WriteBlock(std::string_view bytes) {
    if (bytes.size() > kChunkSize)
        WriteInChunks(Stream(), bytes);
    else if (!bytes.empty())
        WriteAtOnce(Stream(), bytes);
}

IStream& BufferedStream::Stream() const {
    if (!stream_)
        ThrowDiskIoError(E_UNEXPECTED);
    return *stream_;
}
