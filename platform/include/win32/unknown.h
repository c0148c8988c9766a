#pragma once

#include <string_view>

#include "win32/types.h"

struct GUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

// Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", in upper case, while compiling.
consteval GUID MakeGuid(const char (&text)[37]) {
    const auto hex = [&text](int start, int count) {
        uint32_t value = 0;
        for (int i = start; i < start + count; ++i)
            value = value * 16 + (text[i] <= '9' ? text[i] - '0' : text[i] - 'A' + 10);
        return value;
    };
    GUID guid{hex(0, 8), static_cast<uint16_t>(hex(9, 4)), static_cast<uint16_t>(hex(14, 4)), {}};
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = static_cast<uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

constexpr bool GuidEquals(const GUID& left, const GUID& right) {
    return left == right;
}

// An interface that can be queried for states its id as `kIid`.
struct IUnknown {
    static constexpr IID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");

    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
