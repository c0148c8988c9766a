#include "win32/virtual_memory.h"

#include <sys/mman.h>

#include <mutex>
#include <unordered_map>

namespace {

// The system needs the size back, which the caller does not give.
struct Reservations {
    std::mutex lock;
    std::unordered_map<void*, size_t> sizes;
};

Reservations& Held() {
    static Reservations reservations;
    return reservations;
}

}  // namespace

void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protection) {
    if (address || size == 0 || allocationType != (MEM_COMMIT | MEM_RESERVE) || protection != PAGE_READWRITE)
        return nullptr;
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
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
    if (!address || size != 0 || freeType != MEM_RELEASE)
        return 0;
    Reservations& held = Held();
    size_t bytes = 0;
    {
        const std::lock_guard guard(held.lock);
        const auto found = held.sizes.find(address);
        if (found == held.sizes.end())
            return 0;
        bytes = found->second;
        held.sizes.erase(found);
    }
    return munmap(address, bytes) == 0;
}
