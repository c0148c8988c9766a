// The sets in which the import gathers what it knows of a shape.
#pragma once

#include <deque>
#include <span>

#include "base/objects/attribute_lists.h"

// An ordered list of (id, value) items, in which an id may occur several times.
class KAttributes final : public KROAttributes {
public:
    struct Item {
        uint32_t id;
        Variant value;
    };

    bool IsEmpty() const { return items_.empty(); }

    // Each setter appends an item.
    void SetVariant(uint32_t id, Variant value) { items_.push_back({id, std::move(value)}); }
    void SetBool(uint32_t id, bool value) { SetInt(id, value ? 1 : 0); }
    void SetDouble(uint32_t id, double value) { SetVariant(id, Variant(value)); }
    void SetBstr(uint32_t id, std::u16string_view text) { SetVariant(id, Variant(text)); }
    // A nested set, which stays its owner's.
    void SetUInt(uint32_t id, const IKAttributes* set) { SetVariant(id, Variant::OfAddress(set)); }

    // A 32-bit number, a colour or a code.
    template <class Value>
    requires(sizeof(Value) == sizeof(LONG) && !std::floating_point<Value>) void SetInt(uint32_t id, Value value) {
        SetVariant(id, Variant(static_cast<LONG>(value)));
    }

    // A copy of the bytes in an IKKernDataKeeper; no item when there are none.
    void SetBinary(uint32_t id, std::span<const std::byte> bytes);

    void RemoveAttributeAt(uint32_t index) { items_.erase(items_.begin() + index); }

    uint32_t Count() override { return static_cast<uint32_t>(items_.size()); }
    HRESULT GetAt(uint32_t index, uint32_t* id, VARIANT** value) override;
    int32_t Find(uint32_t id, VARIANT** value) override;

private:
    std::vector<Item> items_;
};

// Owns the sets of one element, nested or not.
class PropGroupList {
public:
    KAttributes& NewAttributeSet() { return sets_.emplace_back(); }

private:
    std::deque<KAttributes> sets_;
};
