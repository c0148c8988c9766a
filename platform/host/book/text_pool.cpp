#include "host/book/text_pool.h"

#include <algorithm>

namespace host {
namespace {

constexpr size_t kLargestBlock = 64 * 1024;

}  // namespace

const char16_t* TextPool::Add(std::u16string_view text) {
    const size_t needed = text.size() + 1;
    if (needed > room_) {
        // Blocks start small, since a book may have thousands of nearly empty sheets.
        const size_t size = std::max(needed, nextBlockSize_);
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
        free_ = blocks_.back().get();
        room_ = size;
        nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
    }
    char16_t* const copy = free_;
    *std::copy(text.begin(), text.end(), copy) = u'\0';
    free_ += needed;
    room_ -= needed;
    return copy;
}

}  // namespace host
