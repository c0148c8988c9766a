/*
 * Keeps global memory blocks as growable strings and offers streams over them. A stream works
 * directly on the block's bytes, so what it writes shows in GlobalLock, GlobalSize and GlobalView,
 * and each stream has a position of its own. CreateStreamOnHGlobal decides who frees the block.
 */
#include "win32/global_memory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "win32/com_object.h"
#include "win32/stream.h"

struct GlobalMemory {
    std::string bytes;
};

namespace {

class MemoryStream : public Implements<IStream> {
public:
    MemoryStream(HGLOBAL block, bool freeOnRelease) : bytes_(block->bytes), owned_(freeOnRelease ? block : nullptr) {}

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        // At or past the end nothing is read and the call still succeeds. With 10 bytes and
        // position 8, a count of 4 copies 2.
        const size_t copied = position_ < bytes_.size() ? bytes_.copy(static_cast<char*>(bytes), count, position_) : 0;
        position_ += copied;
        if (read)
            *read = static_cast<ULONG>(copied);
        return S_OK;
    }

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        if (written)
            *written = 0;
        try {
            // Seek may have gone past the end; the gap is filled with zeros.
            if (position_ > bytes_.size())
                bytes_.resize(position_);
            // Overwrites what is there and grows for the rest: 5 bytes at position 2 of a 4-byte
            // block make 7.
            bytes_.replace(position_, count, static_cast<const char*>(bytes), count);
        } catch (const std::exception&) {
            // position_ has not moved yet, so a failed write can be repeated.
            return E_OUTOFMEMORY;
        }
        position_ += count;
        if (written)
            *written = count;
        return S_OK;
    }

    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        const size_t from = origin == STREAM_SEEK_SET ? 0 : origin == STREAM_SEEK_CUR ? position_ : bytes_.size();
        int64_t target = 0;
        if (__builtin_add_overflow(from, offset, &target) || target < 0)
            return STG_E_SEEKERROR;
        position_ = target;
        if (position)
            *position = position_;
        return S_OK;
    }

    HRESULT Stat(STATSTG* status) override {
        status->cbSize = bytes_.size();
        return S_OK;
    }

private:
    // Unless owned_ holds the block, the caller must keep it alive as long as the stream.
    std::string& bytes_;
    GlobalBlock owned_;
    size_t position_ = 0;
};

}  // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, size_t size) {
    try {
        return new GlobalMemory{std::string(size, '\0')};
    } catch (const std::exception&) {
        return nullptr;
    }
}

void GlobalFree(HGLOBAL block) {
    delete block;
}

void* GlobalLock(HGLOBAL block) {
    return block ? block->bytes.data() : nullptr;
}

// A block only moves when a stream writes to it, so locks need no counting.
void GlobalUnlock(HGLOBAL /*block*/) {}

size_t GlobalSize(HGLOBAL block) {
    return GlobalView(block).size();
}

std::string_view GlobalView(HGLOBAL block) {
    return block ? block->bytes : std::string_view("");
}

HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool freeOnRelease, IStream** stream) {
    *stream = nullptr;
    GlobalBlock fresh(block ? nullptr : GlobalAlloc(GHND, 0));
    if (!block && !fresh)
        return E_OUTOFMEMORY;
    try {
        // Nobody else could free a block that was made here.
        *stream = MakeComObject<MemoryStream>(block ? block : fresh.get(), freeOnRelease || fresh).Detach();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    // The stream owns the block now; freeing it here too would delete it twice.
    fresh.release();
    return S_OK;
}
