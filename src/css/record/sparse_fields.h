#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cssengine {

// Names one value of a style record: a property's id, or one of the parts that follow the ids.
enum class Field : uint16_t {};

// Any value of a style record but a text, in eight bytes. As constructed it is the unset value of every type.
struct PackedValue {
    int8_t kind = -1;
    int8_t unit = -1;
    uint32_t bits = 0;

    constexpr bool IsUnset() const { return kind == -1; }
    bool operator==(const PackedValue&) const = default;
};

// The few fields that a record holds out of several hundred, in order, so that equal contents compare equal.
template <class Value>
class SparseFields {
public:
    struct Entry {
        Field field;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    const Value* Find(Field field) const {
        const size_t index = LowerBound(field);
        return Holds(index, field) ? &entries_[index].value : nullptr;
    }

    void Put(Field field, const Value& value) {
        const size_t index = LowerBound(field);
        if (Holds(index, field))
            entries_[index].value = value;
        else
            entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(index), Entry{field, value});
    }

    void Erase(Field field) {
        const size_t index = LowerBound(field);
        if (Holds(index, field))
            entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(index));
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    bool operator==(const SparseFields&) const = default;

private:
    bool Holds(size_t index, Field field) const { return index < entries_.size() && entries_[index].field == field; }

    size_t LowerBound(Field field) const {
        return static_cast<size_t>(std::partition_point(entries_.begin(), entries_.end(),
                                                        [field](const Entry& entry) { return entry.field < field; }) -
                                   entries_.begin());
    }

    std::vector<Entry> entries_;
};

}  // namespace cssengine
