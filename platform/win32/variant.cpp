/*
 * Allocates BSTRs and clears, copies and converts VARIANTs. A conversion to another type goes
 * through a double: ReadNumber takes the source in and StoreNumber writes the target type. A
 * VARIANT owns its string or byte array and holds a reference on its object, so new contents are
 * finished before Replace drops the old ones.
 */
#include "win32/variant.h"

#include <cmath>
#include <cstring>

#include "win32/number_text.h"

namespace {

// A BSTR's length lies just before its text.
using BstrLength = uint32_t;

constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

HRESULT ReadNumber(const VARIANT& source, double& number) {
    switch (source.vt) {
    case VT_EMPTY:
        number = 0;
        return S_OK;
    case VT_UI1:
        number = source.bVal;
        return S_OK;
    case VT_I2:
    case VT_BOOL:
        // A boolean shares this field, and VARIANT_TRUE is -1, so true counts as -1.
        number = source.iVal;
        return S_OK;
    case VT_I4:
        number = source.lVal;
        return S_OK;
    case VT_UINT:
        number = static_cast<double>(source.uintVal);
        return S_OK;
    case VT_R4:
        number = source.fltVal;
        return S_OK;
    case VT_R8:
    case VT_DECIMAL:
        number = source.dblVal;
        return S_OK;
    case VT_BSTR: {
        const NumberPrefix<double> read = ReadEnglishNumber(BstrView(source.bstrVal));
        number = read.value;
        return read.length == 0 ? DISP_E_TYPEMISMATCH : read.overflowed ? DISP_E_OVERFLOW : S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// Rounds halves to the even neighbour.
template <class Range, class Field>
HRESULT StoreWhole(double number, Field& field) {
    const double whole = std::nearbyint(number);
    field = Saturate<Range>(whole);
    // A byte cannot hold 300, so what was stored no longer equals it; NaN equals nothing and also
    // ends as an overflow.
    return static_cast<double>(field) == whole ? S_OK : DISP_E_OVERFLOW;
}

HRESULT StoreNumber(double number, VARTYPE type, VARIANT& target) {
    constexpr double kDecimalLimit = 0x1p96;
    constexpr int kTextDigits = 15;
    switch (type) {
    case VT_UI1:
        return StoreWhole<BYTE>(number, target.bVal);
    case VT_I2:
        return StoreWhole<int16_t>(number, target.iVal);
    case VT_I4:
        return StoreWhole<LONG>(number, target.lVal);
    case VT_UINT:
        return StoreWhole<UINT>(number, target.uintVal);
    case VT_BOOL:
        target.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    case VT_R4:
        if (std::fabs(number) > std::numeric_limits<float>::max())
            return DISP_E_OVERFLOW;
        target.fltVal = static_cast<float>(number);
        return S_OK;
    case VT_R8:
    case VT_DECIMAL:
        target.dblVal = number;
        return type == VT_DECIMAL && std::fabs(number) >= kDecimalLimit ? DISP_E_OVERFLOW : S_OK;
    case VT_BSTR:
        // Fifteen digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3".
        target.bstrVal = SysAllocString(DoubleToText(number, 'g', kTextDigits));
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

void Replace(VARIANT& target, const VARIANT& value) {
    // value must already own its parts, because clearing target may free what value was copied
    // from, as when a variant is copied onto itself.
    VariantClear(&target);
    target = value;
}

}  // namespace

BSTR SysAllocString(std::u16string_view text) {
    const auto length = Saturate<BstrLength>(text.size());
    // Room for the length, the text and a closing null: "ab" takes 4 + 3 * 2 = 10 bytes. The
    // length counts 16-bit units, not bytes.
    auto* header = static_cast<BstrLength*>(operator new(sizeof length + (size_t{length} + 1) * sizeof(char16_t)));
    *header = length;
    auto* copy = reinterpret_cast<BSTR>(header + 1);
    copy[text.copy(copy, length)] = 0;
    return copy;
}

void SysFreeString(BSTR text) {
    if (text)
        operator delete(reinterpret_cast<BstrLength*>(text) - 1);
}

UINT SysStringLen(const char16_t* text) {
    return text ? reinterpret_cast<const BstrLength*>(text)[-1] : 0;
}

HRESULT VariantClear(VARIANT* value) {
    // The variant is emptied before anything is released, so code run by Release finds no pointer
    // to the dying object in it.
    const VARIANT old = std::exchange(*value, {});
    if (old.vt == VT_BSTR)
        SysFreeString(old.bstrVal);
    else if (old.vt == VT_UNKNOWN && old.punkVal)
        old.punkVal->Release();
    else if (old.vt == kByteArray)
        delete old.parray;
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    // Starts as a plain copy that shares the source's pointers; the branches then give it a string
    // or array of its own, or one more reference to the object.
    VARIANT copy = *source;
    if (copy.vt == VT_BSTR && copy.bstrVal)
        copy.bstrVal = SysAllocString(BstrView(copy.bstrVal));
    else if (copy.vt == VT_UNKNOWN && copy.punkVal)
        copy.punkVal->AddRef();
    else if (copy.vt == kByteArray && copy.parray)
        copy.parray = new SAFEARRAY(*copy.parray);
    Replace(*target, copy);
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD /*flags*/, VARTYPE type) {
    if (source->vt == (VT_BYREF | VT_VARIANT) && source->pvarVal)
        source = source->pvarVal;
    if (source->vt == type)
        return VariantCopy(target, source);

    VARIANT converted;
    // As a number, an empty value would turn into the text "0"; this skips that route.
    if (source->vt != VT_EMPTY || type != VT_BSTR) {
        double number = 0;
        HRESULT result = ReadNumber(*source, number);
        if (SUCCEEDED(result))
            result = StoreNumber(number, type, converted);
        // target has not been touched yet, so a failed conversion leaves its old value.
        if (FAILED(result))
            return result;
    }
    converted.vt = type;
    Replace(*target, converted);
    return S_OK;
}

Variant::Variant(IUnknown* object) : VARIANT{VT_UNKNOWN, {}} {
    punkVal = object;
    if (object)
        object->AddRef();
}

Variant::Variant(std::vector<BYTE> bytes) : VARIANT{kByteArray, {}} {
    // This array belongs to the variant until VariantClear deletes it.
    parray = new SAFEARRAY{std::move(bytes)};
}
