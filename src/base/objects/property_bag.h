#pragma once

#include <optional>

#include "win32/com_ptr.h"

namespace nvo {

// A bag is the payload of a shared block, whose header holds its reference count.
struct KPropertyBagHeader : IUnknown {};

// Typed values in the suite runtime's layout: a descriptor lists the properties, and their values lie in groups of
// eight, each made when one of its values is first set.
class KPropertyBag final : public KPropertyBagHeader {
public:
    // The top four bits of an id give the kind of its value.
    struct Key {
        uint32_t id;
        uint32_t reserved = 0;
    };

    struct Descriptor {
        uint32_t count;
        const Key* keys;
    };

    // The descriptor must outlive the bag.
    static KComPtr<KPropertyBag> Create(const Descriptor& descriptor);

    // An interface or a shared wide string gets a reference of the bag's own. False for an id that is not listed.
    bool Set(uint32_t id, uintptr_t value);
    std::optional<uintptr_t> Find(uint32_t id) const;

    HRESULT QueryInterface(const IID&, void**) override { return E_NOTIMPL; }
    ULONG AddRef() override;
    ULONG Release() override;

private:
    struct Group;

    explicit KPropertyBag(const Descriptor& descriptor) : descriptor_(descriptor) {}

    // The pointers to the groups follow the object.
    Group** Groups() const;
    uint32_t IndexOf(uint32_t id) const;
    void ReleaseValues();

    const Descriptor& descriptor_;
};

}  // namespace nvo

// The second is released before the first.
struct PropertyBagPair {
    KComPtr<nvo::KPropertyBag> first;
    KComPtr<nvo::KPropertyBag> second;
};
