/*
 * Unpacks a gzip-compressed metafile into a new stream in memory, within a limit of bytes. The
 * exported function creates the stream and lets an Inflater pump the source through two fixed
 * buffers. Bad, cut short or oversized data answers false, while running out of memory throws.
 */
#include <zlib.h>

#include <new>

#include "nvo/image.h"
#include "win32/com_ptr.h"

namespace {

// Inflates one gzip member into a stream in memory.
class Inflater {
public:
    Inflater() {
        // Added to the window bits, 16 makes zlib accept a gzip header and no other.
        constexpr int kGzipOnly = 16;
        if (inflateInit2(&state_, MAX_WBITS + kGzipOnly) != Z_OK)
            throw std::bad_alloc();
    }
    // zlib's inner state points back to its z_stream, so a copy could not be used or ended.
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&state_); }

    uint64_t InflatedBytes() const { return state_.total_out; }

    bool Run(IStream& in, IStream& out, uint64_t maxBytes) {
        for (int status = Z_OK; status != Z_STREAM_END;) {
            // At the end of the source a read brings no bytes; inflate then makes no progress and
            // returns Z_BUF_ERROR, which fails below.
            if (state_.avail_in == 0 && !Refill(in, maxBytes))
                return false;
            state_.next_out = output_;
            state_.avail_out = sizeof output_;
            status = inflate(&state_, Z_NO_FLUSH);
            if (status == Z_MEM_ERROR)
                throw std::bad_alloc();
            // Checked before the write, so the stream never receives more than maxBytes.
            if ((status != Z_OK && status != Z_STREAM_END) || state_.total_out > maxBytes)
                return false;
            if (FAILED(out.Write(output_, sizeof output_ - state_.avail_out, nullptr)))
                throw std::bad_alloc();
        }
        return true;
    }

private:
    bool Refill(IStream& in, uint64_t maxBytes) {
        // Empty blocks inflate to nothing, so what is read needs a limit of its own.
        state_.next_in = input_;
        return state_.total_in <= maxBytes && SUCCEEDED(in.Read(input_, sizeof input_, &state_.avail_in));
    }

    z_stream state_ = {};
    Bytef input_[16384];
    Bytef output_[65536];
};

}  // namespace

BOOL _XCreateStreamFromWmz(IStream* source, uint64_t maxBytes, IStream** stream, uint64_t* inflatedBytes) {
    KComPtr<IStream> memory;
    if (!source || !stream)
        return false;
    if (FAILED(CreateStreamOnHGlobal(nullptr, true, memory.Put())))
        throw std::bad_alloc();
    Inflater inflater;
    const bool isWhole = inflater.Run(*source, *memory, maxBytes);
    // Reported on failure too, where it can exceed maxBytes by up to one output buffer.
    if (inflatedBytes)
        *inflatedBytes = inflater.InflatedBytes();
    if (!isWhole || FAILED(memory->Seek(0, STREAM_SEEK_SET, nullptr)))
        return false;
    *stream = memory.Detach();
    return true;
}
