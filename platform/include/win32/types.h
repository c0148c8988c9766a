#pragma once

#include <cstddef>
#include <cstdint>

// Marks a function that is bound by name across a library boundary.
#define OV_API extern "C" __attribute__((visibility("default")))

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int32_t;
using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_ABORT = static_cast<HRESULT>(0x80004004);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr auto DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);
inline constexpr auto STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002);
inline constexpr auto STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005);
inline constexpr auto STG_E_SEEKERROR = static_cast<HRESULT>(0x80030019);
inline constexpr auto STG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001D);
inline constexpr auto STG_E_READFAULT = static_cast<HRESULT>(0x8003001E);
inline constexpr auto E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}

constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

// 0x00BBGGRR.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint32_t red, uint32_t green, uint32_t blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

constexpr BYTE GetRValue(COLORREF color) {
    return color & 0xFF;
}

constexpr BYTE GetGValue(COLORREF color) {
    return color >> 8 & 0xFF;
}

constexpr BYTE GetBValue(COLORREF color) {
    return color >> 16 & 0xFF;
}

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    bool operator==(const RECT&) const = default;
};
