#pragma once

#include <concepts>
#include <utility>

#include "win32/unknown.h"

// Owns one reference on an object that has AddRef and Release.
template <class T>
class KComPtr {
public:
    KComPtr() = default;
    KComPtr(std::nullptr_t) {}
    // Takes a reference of its own; see Adopt for one that is handed over.
    KComPtr(T* object) : object_(object) {
        if (object_)
            object_->AddRef();
    }
    KComPtr(const KComPtr& other) : KComPtr(other.object_) {}
    KComPtr(KComPtr&& other) noexcept : object_(other.Detach()) {}
    template <std::derived_from<T> U>
    KComPtr(KComPtr<U> other) noexcept : object_(other.Detach()) {}
    ~KComPtr() { Reset(); }

    KComPtr& operator=(KComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    static KComPtr Adopt(T* object) {
        KComPtr owner;
        owner.object_ = object;
        return owner;
    }

    T* Assign(T* object) { return (*this = KComPtr(object)).Get(); }

    void Reset() {
        if (T* object = Detach())
            object->Release();
    }

    // Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

    // Empties the pointer and gives its address, for a call that stores a reference there.
    T** Put() {
        Reset();
        return &object_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Fills somebody else's out slot with a further reference.
    template <class U>
    void CopyTo(U** slot) const {
        *slot = KComPtr(*this).Detach();
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    friend bool operator==(const KComPtr& left, const KComPtr& right) { return left.object_ == right.object_; }
    friend bool operator==(const KComPtr& left, const T* right) { return left.object_ == right; }
    friend bool operator==(const KComPtr& left, std::nullptr_t) { return !left.object_; }

private:
    T* object_ = nullptr;
};

// The object's interface I; null when there is no object or it lacks the interface.
template <class I>
KComPtr<I> Query(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(I::kIid, &found)))
        return nullptr;
    return KComPtr<I>::Adopt(static_cast<I*>(found));
}
