#pragma once

#include <cstdint>

// The base of nodes, records and computed styles: a plain reference count that starts at 1.
class RefCounted {
public:
    void AddRef() const { ++references_; }

    void Release() const {
        if (--references_ == 0)
            delete this;
    }

    bool IsShared() const { return references_ > 1; }

protected:
    RefCounted() = default;
    // A copy is a new object with an owner of its own.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

private:
    mutable uint32_t references_ = 1;
};
