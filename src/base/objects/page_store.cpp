#include "base/objects/page_store.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "base/objects/small_blocks.h"
#include "win32/virtual_memory.h"

namespace page_store {
namespace {

constexpr size_t kPieces = kRegionSize / kPieceSize;
static_assert(kPieces == 32);
using Pieces = uint32_t;
constexpr Pieces kAllPieces = ~Pieces{0};
// A small job stays on small pages: a large page is resident as a whole from its first touch.
constexpr size_t kSmallPageRegions = 2;
// The pieces given back that keep their pages for the next taker: 8 MB, about what a stage that is built while the one
// before it is taken apart runs behind. What a stage gives back beyond them, while the next one builds elsewhere, goes
// back to the system, so that the store holds little more than the pools use.
constexpr size_t kMostKeptPieces = 128;
// The regions that RegionsAhead keeps touched and waiting: enough that a builder which takes a region every few
// milliseconds does not catch up with the thread, and few, as each is resident.
constexpr size_t kRegionsAhead = 2;
// The system hands out pages of this size, or larger ones.
constexpr size_t kSmallPageSize = 4096;
// An empty region is kept for the next block, so that a pool that takes and gives one chunk at a time does not ask
// the system each time; the next empty one goes back.
constexpr size_t kSpareRegions = 1;

struct Region {
    char* start;
    // What the system gave, which holds the region.
    void* pages;
    // A bit for each piece: set in `free` while no block uses it, and in `kept` while it is free and its pages were
    // touched and kept. A free piece that is not kept has no pages until it is committed again.
    Pieces free = kAllPieces;
    Pieces kept = 0;

    bool IsEmpty() const { return free == kAllPieces; }
};

// Take and Give may be called on any thread, and hold the lock. StartAhead and StopAhead are called in pairs by the
// thread that owns a RegionsAhead, never inside one another's lock; the thread that StartAhead starts runs FillAhead
// only, and meets the takers under the lock.
class Store {
public:
    void* Take(size_t size) {
        const size_t count = size / kPieceSize;
        const Pieces run = RunOf(count);
        const std::lock_guard guard(lock_);
        // Kept pages first, then free pieces of regions in use, so that empty regions stay whole and can go back.
        if (keptPieces_ >= count) {
            for (Region& region : regions_) {
                if (void* block = TakeFrom(region, region.kept, count, run))
                    return block;
            }
        }
        if (loosePieces_ >= count) {
            for (Region& region : regions_) {
                if (!region.IsEmpty())
                    if (void* block = TakeFrom(region, region.free, count, run))
                        return block;
            }
        }
        for (Region& region : regions_) {
            if (region.IsEmpty())
                return TakeFrom(region, region.free, count, run);
        }
        return TakeFrom(AddRegion(), kAllPieces, count, run);
    }

    void Give(void* block, size_t size) {
        auto* bytes = static_cast<char*>(block);
        // The address checker then tells a block that is used after it went back.
        ASAN_POISON_MEMORY_REGION(bytes, size);
        const std::lock_guard guard(lock_);
        const auto region = std::ranges::upper_bound(regions_, bytes, {}, &Region::start) - 1;
        PutBack(region, bytes, size / kPieceSize, keptPieces_ + size / kPieceSize <= kMostKeptPieces);
    }

    // The pieces of a block become free again; their pages are kept for the next taker only with `keep`, and only
    // where they were committed.
    void PutBack(std::vector<Region>::iterator region, char* bytes, size_t count, bool keep) {
        const Pieces pieces = RunOf(count) << (static_cast<size_t>(bytes - region->start) / kPieceSize);
        region->free |= pieces;
        if (keep) {
            region->kept |= pieces;
            keptPieces_ += count;
        } else {
            VirtualFree(bytes, count * kPieceSize, MEM_DECOMMIT);
        }
        if (!region->IsEmpty()) {
            loosePieces_ += count;
            return;
        }
        loosePieces_ -= kPieces - count;
        if (emptyRegions_ < kSpareRegions) {
            ++emptyRegions_;
            return;
        }
        keptPieces_ -= std::popcount(region->kept);
        ASAN_UNPOISON_MEMORY_REGION(region->start, kRegionSize);
        VirtualFree(region->pages, 0, MEM_RELEASE);
        regions_.erase(region);
    }

    size_t RegionsHeld() {
        const std::lock_guard guard(lock_);
        return regions_.size();
    }

    size_t EmptyRegionsHeld() {
        const std::lock_guard guard(lock_);
        return emptyRegions_;
    }

    size_t RegionsReady() {
        const std::lock_guard guard(lock_);
        return readyCount_;
    }

    void StartAhead() {
        const std::lock_guard guard(lock_);
        if (aheadUsers_++ > 0)
            return;
        try {
            ahead_ = std::thread([this] { FillAhead(); });
        } catch (...) {
            // Whatever keeps the system from starting a thread, std::system_error or std::bad_alloc, the takers ask the
            // system themselves; the count stays, as StopAhead comes all the same.
        }
    }

    void StopAhead() {
        std::thread ahead;
        {
            const std::lock_guard guard(lock_);
            if (--aheadUsers_ > 0)
                return;
            stopping_ = true;
            ahead = std::move(ahead_);
        }
        wake_.notify_all();
        if (ahead.joinable())
            ahead.join();
        const std::lock_guard guard(lock_);
        for (; readyCount_ > 0; --readyCount_)
            VirtualFree(ready_[readyCount_ - 1].pages, 0, MEM_RELEASE);
        stopping_ = false;
    }

private:
    static Pieces RunOf(size_t count) { return count == kPieces ? kAllPieces : (Pieces{1} << count) - 1; }

    // Takes the first run of `count` pieces among `candidates` that lies on a multiple of `count`; null when there
    // is none.
    void* TakeFrom(Region& region, Pieces candidates, size_t count, Pieces run) {
        for (size_t first = 0; first < kPieces; first += count) {
            const Pieces pieces = run << first;
            if ((candidates & pieces) != pieces)
                continue;
            if (region.IsEmpty()) {
                --emptyRegions_;
                loosePieces_ += kPieces;
            }
            region.free &= ~pieces;
            loosePieces_ -= count;
            keptPieces_ -= std::popcount(region.kept & pieces);
            const bool allKept = (region.kept & pieces) == pieces;
            region.kept &= ~pieces;
            char* block = region.start + first * kPieceSize;
            if (!allKept && !VirtualAlloc(block, count * kPieceSize, MEM_COMMIT, PAGE_READWRITE)) {
                // Free again, but with no pages that a later taker could count on.
                PutBack(regions_.begin() + (&region - regions_.data()), block, count, /*keep=*/false);
                throw std::bad_alloc();
            }
            ASAN_UNPOISON_MEMORY_REGION(block, count * kPieceSize);
            return block;
        }
        return nullptr;
    }

    // The thread of RegionsAhead. It stops when it is told to, or when the system has no region to give.
    void FillAhead() {
        const small_blocks::HelperThread helper;
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [this] { return stopping_ || readyCount_ < kRegionsAhead; });
            if (stopping_)
                return;
            guard.unlock();
            Region region{};
            region.pages =
                VirtualAlloc(nullptr, kRegionSize, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE);
            region.start = static_cast<char*>(region.pages);
            // A large page is cleared whole at its first touch; small ones each at their own.
            for (size_t offset = 0; region.pages && offset < kRegionSize; offset += kSmallPageSize)
                static_cast<volatile char*>(region.start)[offset] = 0;
            guard.lock();
            if (!region.pages)
                return;
            ready_[readyCount_++] = region;
        }
    }

    Region& AddRegion() {
        Region region{};
        if (regions_.size() >= kSmallPageRegions && readyCount_ > 0) {
            region = ready_[--readyCount_];
            wake_.notify_one();
        } else if (regions_.size() < kSmallPageRegions) {
            // On small pages the system only promises its page size, so a region is put on a boundary of its own
            // size inside twice as much; the pages around it are never touched and cost nothing.
            region.pages = VirtualAlloc(nullptr, 2 * kRegionSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
            const auto at = reinterpret_cast<uintptr_t>(region.pages);
            region.start = reinterpret_cast<char*>((at + kRegionSize - 1) & ~uintptr_t{kRegionSize - 1});
        } else {
            region.pages =
                VirtualAlloc(nullptr, kRegionSize, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE);
            region.start = static_cast<char*>(region.pages);
        }
        if (!region.pages)
            throw std::bad_alloc();
        ASAN_POISON_MEMORY_REGION(region.start, kRegionSize);
        const auto place = std::ranges::upper_bound(regions_, region.start, {}, &Region::start);
        try {
            Region& added = *regions_.insert(place, region);
            ++emptyRegions_;
            return added;
        } catch (...) {
            ASAN_UNPOISON_MEMORY_REGION(region.start, kRegionSize);
            VirtualFree(region.pages, 0, MEM_RELEASE);
            throw;
        }
    }

    // Held by Take, Give and the thread of RegionsAhead.
    std::mutex lock_;
    // By address, so that a block finds its region.
    std::vector<Region> regions_;
    // Free pieces: of the regions that are not empty, and those that keep their pages.
    size_t loosePieces_ = 0;
    size_t keptPieces_ = 0;
    size_t emptyRegions_ = 0;

    // Of RegionsAhead: its thread, the regions it has touched, and the number of those that want it.
    std::thread ahead_;
    std::condition_variable wake_;
    std::array<Region, kRegionsAhead> ready_{};
    size_t readyCount_ = 0;
    size_t aheadUsers_ = 0;
    bool stopping_ = false;
};

// Never destroyed, as pools held by static objects may give their pieces back after it would.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

}  // namespace

void* Take(size_t size) {
    return TheStore().Take(size);
}

void Give(void* block, size_t size) {
    if (block)
        TheStore().Give(block, size);
}

RegionsAhead::RegionsAhead() {
    TheStore().StartAhead();
}

RegionsAhead::~RegionsAhead() {
    TheStore().StopAhead();
}

size_t RegionsHeld() {
    return TheStore().RegionsHeld();
}

size_t EmptyRegionsHeld() {
    return TheStore().EmptyRegionsHeld();
}

size_t RegionsReady() {
    return TheStore().RegionsReady();
}

}  // namespace page_store
