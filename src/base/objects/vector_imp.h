/*
 * Offers a std::vector through an abstract interface that speaks in element pointers instead of
 * iterators. Callers pass positions taken from Begin() and End(), and the implementation turns
 * them into iterators for the standard container. Work between two lists goes through the
 * interface alone, so it copies elements and never touches the other's storage. As with
 * std::vector, growth may move the elements, which makes earlier pointers invalid.
 */
#pragma once

#include <memory>
#include <vector>

namespace alg {

// A growable array behind a virtual interface, for lists that are handed around without their storage.
template <class T>
struct vector_i {
    virtual void Assign(const vector_i& other) = 0;
    virtual bool Equals(const vector_i& other) const = 0;
    // Lexicographic; pointers compare as addresses.
    virtual bool Less(const vector_i& other) const = 0;
    virtual void Assign(size_t count, const T& value) = 0;
    virtual void Assign(const T* first, const T* last) = 0;
    virtual size_t Size() const = 0;
    virtual bool Empty() const = 0;
    // The value fills only the places that are added; a smaller count drops elements from the end.
    virtual void Resize(size_t count, const T& value) = 0;
    virtual void Clear() = 0;
    virtual size_t Capacity() const = 0;
    virtual void Reserve(size_t count) = 0;
    virtual T* Begin() = 0;
    virtual const T* Begin() const = 0;
    virtual T* End() = 0;
    virtual const T* End() const = 0;
    // Throws std::out_of_range; the three after it do not check.
    virtual const T& At(size_t index) const = 0;
    virtual T& operator[](size_t index) = 0;
    virtual const T& Front() const = 0;
    virtual const T& Back() const = 0;
    virtual void PushBack(T value) = 0;
    // Does nothing to an empty vector.
    virtual void PopBack() = 0;
    // The position may be End(), which appends. The range must not lie in this vector.
    virtual void Insert(const T* position, const T* first, const T* last) = 0;
    virtual void Insert(const T* position, size_t count, const T& value) = 0;
    virtual T* Insert(const T* position, const T& value) = 0;
    // Gives the place of the element that followed the removed ones, or End() if there was none.
    virtual T* Erase(const T* first, const T* last) = 0;
    virtual T* Erase(const T* position) = 0;
    virtual void Swap(vector_i& other) = 0;
    virtual ~vector_i() = default;
};

// Held by value, its calls are not virtual. T is a pointer, a RefPtr or an id.
template <class T>
class vector_imp final : public vector_i<T> {
public:
    void Assign(const vector_i<T>& other) override { Assign(other.Begin(), other.End()); }
    bool Equals(const vector_i<T>& other) const override {
        // Lists of different lengths are unequal, since both ends are given.
        return std::equal(Begin(), End(), other.Begin(), other.End());
    }
    bool Less(const vector_i<T>& other) const override {
        // A list that is the start of a longer one sorts first: {1, 2} comes before {1, 2, 0}.
        return std::lexicographical_compare(Begin(), End(), other.Begin(), other.End(), ElementLess);
    }
    // The value may be an element of this very vector, so a copy is taken before the elements are
    // overwritten.
    void Assign(size_t count, const T& value) override { items_.assign(count, T(value)); }
    // The new vector is complete before the old one goes, so the range may lie in this vector, as
    // when it is assigned to itself. Room set aside by Reserve is not carried over.
    void Assign(const T* first, const T* last) override { items_ = std::vector<T>(first, last); }
    size_t Size() const override { return items_.size(); }
    bool Empty() const override { return items_.empty(); }
    void Resize(size_t count, const T& value) override { items_.resize(count, value); }
    void Clear() override { items_.clear(); }
    size_t Capacity() const override { return items_.capacity(); }
    void Reserve(size_t count) override { items_.reserve(count); }
    // May be null when nothing is stored, but then equals End(), so loops over the range still
    // work.
    T* Begin() override { return items_.data(); }
    const T* Begin() const override { return items_.data(); }
    T* End() override { return Begin() + Size(); }
    const T* End() const override { return Begin() + Size(); }
    const T& At(size_t index) const override { return items_.at(index); }
    T& operator[](size_t index) override { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    const T& Front() const override { return items_.front(); }
    const T& Back() const override { return items_.back(); }
    // Taken by value, so an element of this vector can be pushed even if the storage moves.
    void PushBack(T value) override { items_.push_back(std::move(value)); }
    void PopBack() override {
        if (!Empty())
            items_.pop_back();
    }
    void Insert(const T* position, const T* first, const T* last) override {
        items_.insert(Place(position), first, last);
    }
    void Insert(const T* position, size_t count, const T& value) override {
        items_.insert(Place(position), count, value);
    }
    T* Insert(const T* position, const T& value) override {
        // Use the returned pointer afterwards, since the insertion may have moved the storage that
        // the position pointed into.
        return std::to_address(items_.insert(Place(position), value));
    }
    T* Erase(const T* first, const T* last) override {
        // The result can be the end iterator, which must not be dereferenced; to_address gets the
        // pointer without doing so.
        return std::to_address(items_.erase(Place(first), Place(last)));
    }
    // The position must be that of an element, so not End().
    T* Erase(const T* position) override { return Erase(position, position + 1); }
    void Swap(vector_i<T>& other) override {
        // The other list's elements are copied first, because the next line overwrites them.
        // Pointers into either list are not valid after the swap.
        std::vector<T> theirs(other.Begin(), other.End());
        other.Assign(*this);
        items_ = std::move(theirs);
    }

    T* begin() { return Begin(); }
    T* end() { return End(); }
    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }

private:
    // A smart pointer is compared by the address it holds. std::less orders even pointers to
    // unrelated objects consistently, which a plain < does not promise.
    static bool ElementLess(const T& left, const T& right) {
        if constexpr (requires { left.Get(); })
            return std::less<>()(left.Get(), right.Get());
        else
            return std::less<>()(left, right);
    }

    // Goes by way of the index: Begin() + 2 becomes cbegin() + 2. The pointer must belong to the
    // current storage.
    auto Place(const T* position) const { return items_.cbegin() + (position - Begin()); }

    std::vector<T> items_;
};

}  // namespace alg
