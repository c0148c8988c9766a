/*
 * Gives attribute lists embedded in other objects a base whose reference counting never frees
 * them, and an empty list to pass when an element has no attributes.
 */
#pragma once

#include "base/objects/object_base.h"
#include "ovhtmrw/element_stream.h"

// The base of attribute lists that live inside other objects.
class KROAttributes : public rud::KNonAddRefReleaseUnknown<IKAttributes> {
public:
    HRESULT QueryInterface(const IID&, void**) override { return E_NOTIMPL; }
};

class _KRONullAttributes final : public KROAttributes {
public:
    uint32_t Count() override { return 0; }
    HRESULT GetAt(uint32_t, uint32_t*, VARIANT**) override { return kAttributeIndexOutOfRange; }
    int32_t Find(uint32_t, VARIANT**) override { return -1; }
};
