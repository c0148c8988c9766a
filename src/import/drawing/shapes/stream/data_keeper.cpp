/*
 * Copies bytes into counted shared blocks, wraps such blocks in COM keepers and gets them back out
 * of a VARIANT.
 */
#include "import/drawing/shapes/stream/data_keeper.h"

#include <algorithm>

#include "base/check.h"

HRESULT rud::__KKernDataKeeper::SetData(const void* block) {
    if (block == block_.get())
        return S_OK;
    // The keeper needs a reference of its own, because block_ releases one when it is reset or
    // destroyed.
    if (block)
        AddRefSharedBlock(block);
    block_.reset(block);
    return block ? S_OK : S_FALSE;
}

KComPtr<IKKernDataKeeper> CreateDataKeeper(const void* block) {
    auto keeper = rud::MakeObject<rud::__KKernDataKeeper>();
    keeper->SetData(block);
    return keeper;
}

SharedBlock CopyToSharedBlock(std::span<const std::byte> bytes) {
    // The allocator takes a 32-bit size, so a larger span would be cut short by the cast.
    CheckOrThrow(bytes.size() <= UINT32_MAX, E_OUTOFMEMORY);
    void* block = AllocSharedBlock(static_cast<uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), static_cast<std::byte*>(block));
    return SharedBlock(block);
}

const void* KeptData(const VARIANT* value) {
    const auto keeper = Query<IKKernDataKeeper>(value && value->vt == VT_UNKNOWN ? value->punkVal : nullptr);
    return keeper ? keeper->GetData() : nullptr;
}
