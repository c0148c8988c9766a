#pragma once

#include "win32/variant.h"

// Converts `source`, or the target itself when that is null, into `target`.
HRESULT ConvertVariant(VARIANT* target, VARTYPE type, const VARIANT* source = nullptr);

// A copy of an optional VARIANT, with a reference to another VARIANT followed.
class VariantHolder {
public:
    explicit VariantHolder(const VARIANT* source);

    bool IsNull() const { return isNull_; }
    const VARIANT& Value() const { return value_; }
    int32_t ToInt(int32_t fallback) const;

private:
    bool isNull_;
    Variant value_;
};

// 0 when there is no value or it does not convert.
int32_t VariantToInt(const VARIANT* value);

// A whole percentage as a 16.16 fraction: 50 gives 32768.
int32_t VariantPercentToFixed(const VARIANT* value);
