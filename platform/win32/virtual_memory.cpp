#include "win32/virtual_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace {

constexpr size_t kLargePage = 2 * 1024 * 1024;

// The system needs the size back, which the caller does not give; by address, so that a range finds what holds it.
struct Reservations {
    std::mutex lock;
    std::map<char*, size_t, std::greater<>> sizes;

    // Whether [address, address + size) lies inside one reservation. The lock is held.
    bool Holds(const char* address, size_t size) const {
        const auto found = sizes.lower_bound(const_cast<char*>(address));
        return found != sizes.end() && size <= found->second &&
               static_cast<size_t>(address - found->first) <= found->second - size;
    }
};

Reservations& Held() {
    static Reservations reservations;
    return reservations;
}

void* MapPages(size_t size) {
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

// Maps a large page more than asked and gives back what lies before the first boundary and after the size.
void* MapLargePages(size_t size) {
    auto* mapped = static_cast<char*>(MapPages(size + kLargePage));
    if (!mapped)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    auto* aligned = reinterpret_cast<char*>((start + kLargePage - 1) & ~uintptr_t{kLargePage - 1});
    if (aligned != mapped)
        munmap(mapped, aligned - mapped);
    if (const size_t after = mapped + size + kLargePage - (aligned + size); after != 0)
        munmap(aligned + size, after);
    // Only a wish: without large pages the memory works as well.
    madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

bool IsPageAligned(const void* address, size_t size) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return reinterpret_cast<uintptr_t>(address) % page == 0 && size % page == 0;
}

// Pages decommitted earlier come back zero-filled at their first touch, so committing them asks nothing more.
void* Recommit(void* address, size_t size) {
    Reservations& held = Held();
    const std::lock_guard guard(held.lock);
    return held.Holds(static_cast<char*>(address), size) ? address : nullptr;
}

BOOL Decommit(void* address, size_t size) {
    if (size == 0 || !IsPageAligned(address, size))
        return 0;
    Reservations& held = Held();
    const std::lock_guard guard(held.lock);
    return held.Holds(static_cast<char*>(address), size) && madvise(address, size, MADV_DONTNEED) == 0;
}

}  // namespace

size_t GetLargePageMinimum() {
    return kLargePage;
}

void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protection) {
    if (size == 0 || protection != PAGE_READWRITE)
        return nullptr;
    if (address)
        return allocationType == MEM_COMMIT ? Recommit(address, size) : nullptr;
    const bool large = (allocationType & MEM_LARGE_PAGES) != 0;
    if ((allocationType & ~MEM_LARGE_PAGES) != (MEM_COMMIT | MEM_RESERVE) || (large && size % kLargePage != 0))
        return nullptr;
    auto* pages = static_cast<char*>(large ? MapLargePages(size) : MapPages(size));
    if (!pages)
        return nullptr;
    Reservations& held = Held();
    try {
        const std::lock_guard guard(held.lock);
        held.sizes.emplace(pages, size);
    } catch (...) {
        munmap(pages, size);
        return nullptr;
    }
    return pages;
}

BOOL VirtualFree(void* address, size_t size, DWORD freeType) {
    if (!address)
        return 0;
    if (freeType == MEM_DECOMMIT)
        return Decommit(address, size);
    if (size != 0 || freeType != MEM_RELEASE)
        return 0;
    Reservations& held = Held();
    size_t bytes = 0;
    {
        const std::lock_guard guard(held.lock);
        const auto found = held.sizes.find(static_cast<char*>(address));
        if (found == held.sizes.end())
            return 0;
        bytes = found->second;
        held.sizes.erase(found);
    }
    return munmap(address, bytes) == 0;
}
