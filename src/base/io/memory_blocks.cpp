/*
 * Copies a file or a text into a newly allocated block, and can wrap such a block in a stream.
 * CreateStreamFromBuffer builds on CreateHGblFromBuffer and both throw, while CreateHGblFromFile
 * reports an HRESULT.
 */
#include "base/io/memory_blocks.h"

#include <new>

#include "base/io/files.h"
#include "nvo/memory.h"
#include "nvo/streams.h"

HRESULT rud::CreateHGblFromFile(GlobalBlock& block, const char16_t* path) {
    KComPtr<IStream> file;
    STATSTG status;
    HRESULT result = _XCreateStreamOnFile(path, STGM_SHARE_DENY_WRITE, file.Put());
    if (FAILED(result) || FAILED(result = file->Stat(&status)))
        return result;

    // A file above the cap gets no block, so it gives the same E_OUTOFMEMORY as a failed
    // allocation.
    GlobalBlock content(status.cbSize <= kMaxResourceBytes ? _XGblAlloc(GHND, status.cbSize) : nullptr);
    if (!content)
        return E_OUTOFMEMORY;
    ULONG read = 0;
    result = file->Read(_XGblLock(content.get()), static_cast<ULONG>(status.cbSize), &read);
    _XGblUnlock(content.get());
    // The block has the size that Stat gave, so a shorter read would leave a tail that is not file
    // content.
    if (FAILED(result) || read != status.cbSize)
        return FAILED(result) ? result : STG_E_READFAULT;
    block = std::move(content);
    return S_OK;
}

GlobalBlock CreateHGblFromBuffer(std::string_view bytes) {
    GlobalBlock block(_XGblAlloc(GHND, bytes.size()));
    if (!block)
        throw std::bad_alloc();
    bytes.copy(static_cast<char*>(_XGblLock(block.get())), bytes.size());
    _XGblUnlock(block.get());
    return block;
}

KComPtr<IStream> CreateStreamFromBuffer(std::string_view bytes) {
    GlobalBlock block = CreateHGblFromBuffer(bytes);
    KComPtr<IStream> stream;
    if (FAILED(_XCreateStreamOnHGBL(block.get(), true, stream.Put())))
        throw std::bad_alloc();
    // The stream now owns the block, so this owner must let go or it would be freed twice. Until
    // then a throw still frees it here.
    block.release();
    return stream;
}
