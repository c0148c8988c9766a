#pragma once

#include "win32/types.h"

// Thrown by a failed check.
struct __attribute__((visibility("default"))) vy_exception {
    HRESULT hr;
};

// Thrown when a write or a seek on the output fails.
struct __attribute__((visibility("default"))) RudException {
    const char* message;
    HRESULT hr;
};
