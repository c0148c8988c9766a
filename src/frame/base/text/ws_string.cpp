/*
 * Null stands for an empty result, so a failed allocation throws instead of returning null.
 */
#include "frame/base/text/ws_string.h"

#include <new>

KWideString* WsString::Create(WStringView head, WStringView tail) {
    if (head.empty() && tail.empty())
        return nullptr;
    KWideString* string = _S_CreateWS(head, tail);
    return string ? string : throw std::bad_alloc();
}
