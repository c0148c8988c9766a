#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A list of many records in segments of equal room rather than one array. The records that its reader is done with
// can go from the front, segment by segment, while another list fills up: a stage can so hand a million records to
// the next without both being held whole. A short list takes one small block.
template <class T>
class SegmentedList {
    template <class List, class Item>
    class Cursor;

public:
    using value_type = T;
    using iterator = Cursor<SegmentedList, T>;
    using const_iterator = Cursor<const SegmentedList, const T>;

    // Well below the size from which the heap maps blocks of their own: giving those back makes it map none for a
    // while, and then the freed segments would not serve the next list. A power of two, so that finding a record's
    // segment takes a shift rather than a division.
    static constexpr size_t kSegmentRoom = std::bit_floor(std::max<size_t>(1, 64 * 1024 / sizeof(T)));

    SegmentedList() = default;
    SegmentedList(const SegmentedList&) = default;
    SegmentedList& operator=(const SegmentedList&) = default;
    SegmentedList(SegmentedList&& other) noexcept { *this = std::move(other); }
    SegmentedList& operator=(SegmentedList&& other) noexcept {
        segments_ = std::move(other.segments_);
        front_ = std::exchange(other.front_, 0);
        end_ = std::exchange(other.end_, 0);
        other.segments_.clear();
        return *this;
    }

    size_t size() const { return end_ - front_; }
    bool empty() const { return end_ == front_; }

    T& operator[](size_t index) { return At(front_ + index); }
    const T& operator[](size_t index) const { return const_cast<SegmentedList&>(*this).At(front_ + index); }
    T& at(size_t index) { return index < size() ? (*this)[index] : throw std::out_of_range("SegmentedList"); }
    const T& at(size_t index) const { return const_cast<SegmentedList&>(*this).at(index); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    // Room in the first segment; the later ones have theirs anyway.
    void reserve(size_t count) {
        if (segments_.empty())
            segments_.emplace_back();
        if (segments_.size() == 1)
            segments_.front().reserve(std::min(count, kSegmentRoom));
    }

    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }

    // The first segment grows as a vector does, so that a short list takes no more than it needs; every later one
    // has its full room at once.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        const size_t segment = end_ / kSegmentRoom;
        if (segment == segments_.size()) {
            segments_.emplace_back();
            if (segment > 0)
                segments_.back().reserve(kSegmentRoom);
        }
        T& added = segments_[segment].emplace_back(std::forward<Args>(args)...);
        ++end_;
        return added;
    }

    // A segment goes back to the heap once its last record has gone.
    // A record that holds nothing of its own is left as it is until its segment goes.
    void pop_front() {
        if (empty())
            return;
        std::vector<T>& segment = segments_[front_ / kSegmentRoom];
        if constexpr (!std::is_trivially_destructible_v<T>)
            segment[front_ % kSegmentRoom] = T();
        if (++front_ == end_)
            *this = SegmentedList();
        else if (front_ % kSegmentRoom == 0)
            std::vector<T>().swap(segment);
    }

    // Hands each record to `take`, from the front, and empties the list as pop_front would: a segment goes back to the
    // heap once its records are taken. When `take` throws, the record it was given and those after it stay.
    template <class Take>
    void TakeEach(Take&& take) {
        for (size_t segment = front_ / kSegmentRoom; front_ < end_; ++segment) {
            std::vector<T>& records = segments_[segment];
            for (const size_t last = std::min(end_, (segment + 1) * kSegmentRoom); front_ < last; ++front_)
                take(records[front_ % kSegmentRoom]);
            std::vector<T>().swap(records);
        }
        *this = SegmentedList();
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    T& At(size_t absolute) { return segments_[absolute / kSegmentRoom][absolute % kSegmentRoom]; }

    // Where a record stands, by its place in the list, as sorting and searching need. A walk from record to record
    // keeps the record it reached and the end of its segment, so that the next one takes no search for its segment.
    template <class List, class Item>
    class Cursor {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Cursor() = default;
        Cursor(List* list, size_t index) : list_(list), index_(static_cast<difference_type>(index)) {}

        Item& operator*() const {
            if (!item_) {
                const size_t absolute = list_->front_ + static_cast<size_t>(index_);
                auto& segment = list_->segments_[absolute / kSegmentRoom];
                item_ = segment.data() + absolute % kSegmentRoom;
                segmentEnd_ = segment.data() + segment.size();
            }
            return *item_;
        }
        Item* operator->() const { return &**this; }
        Item& operator[](difference_type offset) const { return *(*this + offset); }

        Cursor& operator++() {
            if (item_ && ++item_ == segmentEnd_)
                item_ = nullptr;
            return ++index_, *this;
        }
        Cursor operator++(int) {
            Cursor before = *this;
            ++*this;
            return before;
        }
        Cursor& operator--() { return item_ = nullptr, --index_, *this; }
        Cursor operator--(int) {
            Cursor before = *this;
            --*this;
            return before;
        }
        Cursor& operator+=(difference_type offset) { return item_ = nullptr, index_ += offset, *this; }
        Cursor& operator-=(difference_type offset) { return item_ = nullptr, index_ -= offset, *this; }
        friend Cursor operator+(Cursor cursor, difference_type offset) { return cursor += offset; }
        friend Cursor operator+(difference_type offset, Cursor cursor) { return cursor += offset; }
        friend Cursor operator-(Cursor cursor, difference_type offset) { return cursor -= offset; }
        friend difference_type operator-(const Cursor& left, const Cursor& right) { return left.index_ - right.index_; }

        friend bool operator==(const Cursor& left, const Cursor& right) { return left.index_ == right.index_; }
        friend auto operator<=>(const Cursor& left, const Cursor& right) { return left.index_ <=> right.index_; }

    private:
        List* list_ = nullptr;
        difference_type index_ = 0;
        // The record at index_ once it has been reached, or null.
        mutable Item* item_ = nullptr;
        mutable Item* segmentEnd_ = nullptr;
    };

    std::vector<std::vector<T>> segments_;
    // Absolute places: those before front_ are gone.
    size_t front_ = 0;
    size_t end_ = 0;
};
