#pragma once

#include <cstdarg>

#include "win32/types.h"

struct IOutputTargetW {
    virtual void Write(const char16_t* text, size_t count) = 0;
    virtual void Fill(size_t count, char16_t character) = 0;
    virtual void Put(char16_t character) = 0;

protected:
    ~IOutputTargetW() = default;
};

// printf for wide text: the conversions d, i, u, x, X (with ll for 64 bits), f, e, g, c, s (wide) and S (narrow),
// the flags '-' and '0', a width and a precision.
OV_API void _Xu2_vxprintf(IOutputTargetW* target, const char16_t* format, va_list arguments);
