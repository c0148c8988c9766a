#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "win32/unknown.h"

// A zero-terminated text that also knows its length. Null is the empty text.
using BSTR = char16_t*;

// Throws std::bad_alloc rather than answering null, which would read as an empty text.
BSTR SysAllocString(std::u16string_view text);
void SysFreeString(BSTR text);
UINT SysStringLen(const char16_t* text);

inline std::u16string_view BstrView(const char16_t* text) {
    return text ? std::u16string_view(text, SysStringLen(text)) : u"";
}

// Owns a BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::u16string_view text) : text_(SysAllocString(text)) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    ~Bstr() { SysFreeString(text_); }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    BSTR Get() const { return text_; }
    std::u16string_view View() const { return BstrView(text_); }
    [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

    // Empties the string and gives its address, for a call that stores a BSTR there.
    BSTR* Put() {
        SysFreeString(Detach());
        return &text_;
    }

private:
    BSTR text_ = nullptr;
};

using VARTYPE = uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UINT = 23;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// The one kind of array in use: VT_ARRAY | VT_UI1.
struct SAFEARRAY {
    std::vector<BYTE> bytes;
};

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        uintptr_t uintVal = 0;  // Pointer-sized, as element streams pass addresses in it.
        BYTE bVal;
        int16_t iVal;
        LONG lVal;
        float fltVal;
        double dblVal;  // Also the value of a VT_DECIMAL.
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        SAFEARRAY* parray;
        VARIANT* pvarVal;
        void* byref;
    };
};

HRESULT VariantClear(VARIANT* value);
// These two throw std::bad_alloc when a text or an array cannot be copied. The target may be the source.
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD flags, VARTYPE type);

// A VARIANT that owns its value.
struct Variant : VARIANT {
    Variant() = default;
    explicit Variant(LONG value) : VARIANT{VT_I4, {}} { lVal = value; }
    explicit Variant(double value) : VARIANT{VT_R8, {}} { dblVal = value; }
    explicit Variant(std::u16string_view text) : VARIANT{VT_BSTR, {}} { bstrVal = SysAllocString(text); }
    explicit Variant(IUnknown* object);
    explicit Variant(std::vector<BYTE> bytes);
    explicit Variant(const VARIANT& other) { VariantCopy(this, &other); }
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    // A VT_UINT that carries an address without owning what lies there.
    static Variant OfAddress(const void* address) {
        Variant value;
        value.vt = VT_UINT;
        value.uintVal = reinterpret_cast<uintptr_t>(address);
        return value;
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT));
