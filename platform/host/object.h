// What the host's objects share when they answer a filter's calls.
#pragma once

#include <utility>

#include "win32/com_object.h"

namespace host {

// Fills a caller's out slot with a reference of its own; S_FALSE when there is no object.
template <class Class, class Interface>
HRESULT HandOut(Class* object, Interface** slot) {
    *slot = KComPtr<Interface>(object).Detach();
    return object ? S_OK : S_FALSE;
}

template <class Class, class Interface>
HRESULT HandOut(const KComPtr<Class>& object, Interface** slot) {
    return HandOut(object.Get(), slot);
}

// The body of a setter that cannot fail.
template <class Target, class Value>
HRESULT Assign(Target& target, Value&& value) {
    target = std::forward<Value>(value);
    return S_OK;
}

}  // namespace host
