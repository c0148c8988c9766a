#pragma once

#include "ovhtmrw/exceptions.h"

inline void CheckOrThrow(bool condition, HRESULT failure) {
    if (!condition) [[unlikely]]
        throw vy_exception{failure};
}

inline void ThrowIfFailed(HRESULT result) {
    CheckOrThrow(SUCCEEDED(result), result);
}

[[noreturn]] inline void ThrowNotImplemented() {
    throw vy_exception{E_NOTIMPL};
}

[[noreturn]] inline void ThrowDiskIoError(HRESULT failure) {
    throw RudException{"rud - disk io error", failure};
}

// Inside a catch block: the failure that the exception in flight carries, E_OUTOFMEMORY for a failed allocation,
// else `otherwise`. Never a success.
HRESULT FailureOfCurrentException(HRESULT otherwise = E_UNEXPECTED) noexcept;
