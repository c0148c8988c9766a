/*
 * Keeps property values in groups of eight slots, found by an id's position in the descriptor's
 * key list. Set makes a group on demand and counts references for the kinds of value that need it,
 * while Find only reads. The bag and its groups are all shared blocks, so the bag's own count lies
 * in the header before it. The last Release gives up the values, then the groups, then the bag's
 * memory.
 */
#include "base/objects/property_bag.h"

#include <algorithm>
#include <new>

#include "base/objects/shared_block.h"
#include "nvo/memory.h"
#include "nvo/shared_block_header.h"

namespace nvo {
namespace {

constexpr uint32_t kGroupSize = 8;

uint32_t GroupCount(const KPropertyBag::Descriptor& descriptor) {
    // Rounds up, so 9 properties give (9 + 7) / 8 = 2 groups.
    return (descriptor.count + kGroupSize - 1) / kGroupSize;
}

bool HoldsInterface(uint32_t id) {
    return id >> 28 == 0xA || id >> 28 == 0xB;
}

bool HoldsText(uint32_t id) {
    return id >> 28 == 0 || id >> 28 == 0xF;
}

// Must pick the same kinds as ReleaseValue, or counts drift. Values of other kinds pass through
// uncounted, as does 0.
void AddRefValue(uint32_t id, uintptr_t value) {
    if (value != 0 && HoldsInterface(id))
        reinterpret_cast<IUnknown*>(value)->AddRef();
    else if (value != 0 && HoldsText(id))
        AddRefSharedBlock(reinterpret_cast<const void*>(value));
}

void ReleaseValue(uint32_t id, uintptr_t value) {
    if (value != 0 && HoldsInterface(id))
        reinterpret_cast<IUnknown*>(value)->Release();
    else if (value != 0 && HoldsText(id))
        ReleaseSharedBlock(reinterpret_cast<const void*>(value));
}

}  // namespace

// The payload of a shared block. A slot that is not present holds 0.
struct KPropertyBag::Group {
    uint32_t presence = 0;
    uintptr_t slots[kGroupSize] = {};
};

KComPtr<KPropertyBag> KPropertyBag::Create(const Descriptor& descriptor) {
    const uint32_t groups = GroupCount(descriptor);
    // One allocation holds the bag and its group pointers. AllocSharedBlock starts the count at 1,
    // and that reference goes to the returned pointer.
    auto* bag = new (AllocSharedBlock(sizeof(KPropertyBag) + groups * sizeof(Group*))) KPropertyBag(descriptor);
    // A null pointer marks a group not made yet; Set, Find and ReleaseValues all test for it.
    std::fill_n(bag->Groups(), groups, nullptr);
    return KComPtr<KPropertyBag>::Adopt(bag);
}

KPropertyBag::Group** KPropertyBag::Groups() const {
    return reinterpret_cast<Group**>(const_cast<KPropertyBag*>(this) + 1);
}

// The count of properties for an id that is not listed.
uint32_t KPropertyBag::IndexOf(uint32_t id) const {
    const Key* keys = descriptor_.keys;
    return static_cast<uint32_t>(std::ranges::find(keys, keys + descriptor_.count, id, &Key::id) - keys);
}

bool KPropertyBag::Set(uint32_t id, uintptr_t value) {
    const uint32_t index = IndexOf(id);
    if (index == descriptor_.count)
        return false;
    // Index 10 lies in group 1, slot 2.
    Group*& group = Groups()[index / kGroupSize];
    if (!group)
        group = new (AllocSharedBlock(sizeof(Group))) Group;
    // The new value gains its reference before the old one loses its own, so setting the same
    // value again cannot free it.
    AddRefValue(id, value);
    ReleaseValue(id, std::exchange(group->slots[index % kGroupSize], value));
    // The bit tells a value set to 0 from one never set, which Find reports as nullopt.
    group->presence |= 1u << index % kGroupSize;
    return true;
}

std::optional<uintptr_t> KPropertyBag::Find(uint32_t id) const {
    const uint32_t index = IndexOf(id);
    const Group* group = index < descriptor_.count ? Groups()[index / kGroupSize] : nullptr;
    if (!group || (group->presence >> index % kGroupSize & 1) == 0)
        return std::nullopt;
    return group->slots[index % kGroupSize];
}

ULONG KPropertyBag::AddRef() {
    return ++SharedBlockHeader::Of(this).references;
}

ULONG KPropertyBag::Release() {
    SharedBlockHeader& header = SharedBlockHeader::Of(this);
    const ULONG count = --header.references;
    if (count == 0) {
        // Must come before the memory is freed, as the group pointers lie in the same block.
        ReleaseValues();
        _XFastDeallocate(&header, sizeof header + header.size);
    }
    return count;
}

void KPropertyBag::ReleaseValues() {
    for (uint32_t first = 0; first < descriptor_.count; first += kGroupSize) {
        const Group* group = Groups()[first / kGroupSize];
        if (!group)
            continue;
        // A group that the runtime shares with another bag keeps its values.
        if (SharedBlockHeader::Of(group).references == 1) {
            // The last group may be partly used: with 10 properties it covers indexes 8 and 9, and
            // the bound keeps the key list from being overrun. Unset slots hold 0, which
            // ReleaseValue skips.
            for (uint32_t index = first; index < std::min(first + kGroupSize, descriptor_.count); ++index)
                ReleaseValue(descriptor_.keys[index].id, group->slots[index - first]);
        }
        ReleaseSharedBlock(group);
    }
}

}  // namespace nvo
