/*
 * Wraps VariantChangeType for optional VARIANTs: a VT_I4 is read directly, while other values, and
 * null, go through a VariantHolder and a conversion.
 */
#include "base/values/variant_values.h"

#include "base/values/numbers.h"

HRESULT ConvertVariant(VARIANT* target, VARTYPE type, const VARIANT* source) {
    // Releases what the target held, except when it is also the source, whose value is still to be
    // read.
    if (source && source != target)
        VariantClear(target);
    return VariantChangeType(target, source ? source : target, 0, type);
}

VariantHolder::VariantHolder(const VARIANT* source) : isNull_(!source) {
    if (source && source->vt == (VT_BYREF | VT_VARIANT))
        source = source->pvarVal;
    // Tested again because the followed pointer may be null; isNull_ tells about the argument
    // alone.
    if (source)
        VariantCopy(&value_, source);
}

int32_t VariantHolder::ToInt(int32_t fallback) const {
    Variant number;
    return SUCCEEDED(ConvertVariant(&number, VT_I4, &value_)) ? number.lVal : fallback;
}

int32_t VariantToInt(const VARIANT* value) {
    return value && value->vt == VT_I4 ? value->lVal : VariantHolder(value).ToInt(0);
}

int32_t VariantPercentToFixed(const VARIANT* value) {
    // Single precision, as the drawing layer computes the same fractions.
    const auto fraction = static_cast<float>(VariantToInt(value) / 100.0);
    return Saturate<int32_t>(fraction * kFixedOne);
}
