#pragma once

#include "nvo/memory.h"
#include "win32/com_object.h"

#include <new>

// The module's count of live COM-style objects.
void IncrementObjectCount();
void DecrementObjectCount();
int32_t GetObjectCount();

namespace rud {

// Reference counts change by interlocked operations.
struct KMultiThreadModel {};

// The shell of every COM-style class of the filter. T derives from Implements<its interfaces>.
template <class T, class ThreadModel = KMultiThreadModel>
class KComObject final : public ComObject<T> {
public:
    template <class... Args>
    explicit KComObject(Args&&... args) : ComObject<T>(std::forward<Args>(args)...) {
        IncrementObjectCount();
    }
    ~KComObject() override { DecrementObjectCount(); }

    static void* operator new(size_t size) {
        void* block = _XFastAllocate(size);
        return block ? block : throw std::bad_alloc();
    }
    static void operator delete(void* block) { _XFastDeallocate(block, sizeof(KComObject)); }
};

// Never null: throws std::bad_alloc instead.
template <class T, class... Args>
KComPtr<T> MakeObject(Args&&... args) {
    return KComPtr<T>::Adopt(new KComObject<T>(std::forward<Args>(args)...));
}

// The IUnknown of an object that lives on the stack or inside another: it neither counts nor frees.
template <class I>
class KNonAddRefReleaseUnknown : public I {
public:
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
};

}  // namespace rud
