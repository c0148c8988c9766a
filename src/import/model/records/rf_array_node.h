#pragma once

#include <vector>

#include "base/check.h"
#include "base/values/numbers.h"
#include "import/dom/node.h"
#include "import/model/records/record_id.h"

// The base of the model's records: a node with a fixed id.
template <RFNodeID kRecordId>
struct SsRecord : RFNode {
    static constexpr RFNodeID kId = kRecordId;

    SsRecord() : RFNode(kId) {}
};

// A table: a node whose children are all records of one kind, and can be reached by position.
template <class T>
class RFArrayNode : public SsRecord<RFNodeID{ToUnderlying(T::kId) - 1}> {
public:
    // Lets a range-for see the records themselves.
    struct Iterator {
        T& operator*() const { return **position; }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;

        T* const* position;
    };

    Iterator begin() const { return {records_.data()}; }
    Iterator end() const { return {records_.data() + records_.size()}; }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    // The record at this position; null outside the table.
    T* Find(int64_t index) const {
        return index >= 0 && static_cast<size_t>(index) < size() ? records_[static_cast<size_t>(index)] : nullptr;
    }

    // Makes a record and appends it.
    template <class... Args>
    T& Add(Args&&... args) {
        return this->template AppendNew<T>(std::forward<Args>(args)...);
    }

    // The first record, which is made when the table is empty.
    T& FirstOrAdd() { return empty() ? Add() : *records_.front(); }

    // Throws E_INVALIDARG for a node of another kind.
    void AppendChild(RFNode* child) override {
        const RefPtr<T> record(NodeCast<T>(child));
        CheckOrThrow(record.Get() != nullptr, E_INVALIDARG);
        if (RFNode* parent = record->Parent())
            parent->RemoveChild(child);
        records_.push_back(record.Get());
        RFNode::AppendChild(child);
    }

    void RemoveChild(RFNode* child) override {
        std::erase(records_, child);
        RFNode::RemoveChild(child);
    }

private:
    std::vector<T*> records_;
};
