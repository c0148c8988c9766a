#pragma once

#include "ovhtmrw/ref_counted.h"
#include "win32/com_ptr.h"

// Owns one reference on a node, a record or a computed style.
template <class T>
using RefPtr = KComPtr<T>;

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args) {
    return RefPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}
