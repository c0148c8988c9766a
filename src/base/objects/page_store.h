#pragma once

#include <cstddef>

// The pages under the filter's node pools. A page's tree, its document and its workbook model are each taken apart
// while the next is built, in pools of their own; a piece that one pool gives back is what the next pool takes, so
// the pages that the system has already handed over are used again instead of being returned and asked for anew,
// which costs a fault for every page touched. Pieces are cut from regions of a large page each; once the store
// holds more than a few regions, it asks for them as large pages, one fault where there were 512.
//
// Take and Give may be called on any thread at any time: the store locks. So may the counts for tests.
namespace page_store {

constexpr size_t kPieceSize = 64 * 1024;
constexpr size_t kRegionSize = 2 * 1024 * 1024;

// `size` is a power of two from kPieceSize to kRegionSize; the block lies on a multiple of it. Its bytes are not
// cleared. Throws std::bad_alloc.
void* Take(size_t size);
// `size` is the one the block was taken with.
void Give(void* block, size_t size);

// While one lives, a thread of the store's own takes the next regions from the system and touches their pages before
// they are asked for. The system clears each page as it is first touched, which is a good part of the time that
// building a large tree takes; the builder then finds its pages ready. At most a few regions wait, and those that are
// left when the last one goes are given back. Without a thread, as when the system has none to give or memory runs
// out on that thread, the takers ask the system themselves. One is made and destroyed on the same thread, and never
// throws.
class RegionsAhead {
public:
    RegionsAhead();
    ~RegionsAhead();
    RegionsAhead(const RegionsAhead&) = delete;
    RegionsAhead& operator=(const RegionsAhead&) = delete;
};

// For tests: the regions held, and those of them that no block uses.
size_t RegionsHeld();
size_t EmptyRegionsHeld();
// The regions that wait, touched, for a taker.
size_t RegionsReady();

}  // namespace page_store
