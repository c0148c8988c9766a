#pragma once

#include <tuple>
#include <type_traits>

#include "win32/com_ptr.h"

// Calls a host getter whose last parameter receives an object, and answers that object. An owner that is null gives
// null, so calls can be chained: Fetch(Fetch(book, &IKBook::GetCalc), &IKBookCalc::GetSheet, index).
template <class OwnerPointer, class Interface, class... Parameters, class... Arguments>
auto Fetch(const OwnerPointer& owner, HRESULT (Interface::*getter)(Parameters...), const Arguments&... arguments) {
    using Slot = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
    KComPtr<std::remove_pointer_t<std::remove_pointer_t<Slot>>> object;
    if (owner)
        ((*owner).*getter)(arguments..., object.Put());
    return object;
}
