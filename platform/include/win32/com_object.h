#pragma once

#include <atomic>

#include "win32/com_ptr.h"

// The base of a class that offers the listed interfaces. It answers QueryInterface and leaves counting to a shell.
template <class First, class... Rest>
class Implements : public First, public Rest... {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = GuidEquals(iid, IUnknown::kIid) ? static_cast<First*>(this) : FindFace<First, Rest...>(iid);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override = 0;
    ULONG Release() override = 0;

private:
    template <class Face, class... Others>
    void* FindFace(const IID& iid) {
        if (GuidEquals(iid, Face::kIid))
            return static_cast<Face*>(this);
        if constexpr (sizeof...(Others) > 0)
            return FindFace<Others...>(iid);
        return nullptr;
    }
};

// The shell that gives T an interlocked reference count, starting at 1.
template <class T>
class ComObject : public T {
public:
    template <class... Args>
    explicit ComObject(Args&&... args) : T(std::forward<Args>(args)...) {}
    virtual ~ComObject() = default;

    ULONG AddRef() final { return ++count_; }

    ULONG Release() final {
        const LONG count = --count_;
        if (count == 0) {
            // A destructor that lends the object out must not bring the count to 0 again.
            count_ = INT32_MAX;
            delete this;
        }
        return count;
    }

private:
    std::atomic<LONG> count_ = 1;
};

// Makes an object of the platform. The filter makes its own with rud::MakeObject.
template <class T, class... Args>
KComPtr<T> MakeComObject(Args&&... args) {
    return KComPtr<T>::Adopt(new ComObject<T>(std::forward<Args>(args)...));
}
