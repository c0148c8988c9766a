// How an array of bytes travels inside a VARIANT.
#pragma once

#include <span>

#include "base/objects/object_base.h"
#include "base/objects/shared_block.h"
#include "win32/variant.h"

struct IKKernDataKeeper : IUnknown {
    static constexpr IID kIid = MakeGuid("4E223DCE-B416-4F72-9B8B-678DE41E205B");

    // Does nothing: the block is always at hand.
    virtual HRESULT Prepare() = 0;
    // The payload of a shared block, which stays the keeper's; null when there is none.
    virtual const void* GetData() = 0;
};

using SharedBlock = std::unique_ptr<const void, SharedBlockDeleter>;

namespace rud {

class __KKernDataKeeper : public Implements<IKKernDataKeeper> {
public:
    // Takes a reference of its own. S_FALSE when that leaves the keeper empty.
    HRESULT SetData(const void* block);

    HRESULT Prepare() override { return S_OK; }
    const void* GetData() override { return block_.get(); }

private:
    SharedBlock block_;
};

}  // namespace rud

KComPtr<IKKernDataKeeper> CreateDataKeeper(const void* block);

SharedBlock CopyToSharedBlock(std::span<const std::byte> bytes);

// The block of a value that holds a keeper, valid as long as the value; null for any other value.
const void* KeptData(const VARIANT* value);

inline std::span<const std::byte> SharedBlockBytes(const void* block) {
    return {static_cast<const std::byte*>(block), SharedBlockSize(block)};
}
