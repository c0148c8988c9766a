#include "frame/base/objects/small_blocks.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdint>
#include <new>

#include "win32/virtual_memory.h"

namespace small_blocks {
namespace {

// Nodes and attribute blocks hold nothing more strictly aligned than a pointer.
constexpr size_t kGrain = alignof(void*);
constexpr size_t kLargestPooled = 256;
// A chunk lies on a multiple of its size, so that a block finds its chunk from its own address. It has pages of its
// own: the heap would waste what lies before such a boundary, while pages that are never touched cost nothing.
constexpr size_t kChunkSize = 64 * 1024;

constexpr size_t GrainsOf(size_t size) {
    return (size + kGrain - 1) / kGrain;
}

struct FreeBlock {
    FreeBlock* next;
};

// The head of a chunk, whose blocks are all of one size. A chunk with room stands in the list of its size.
struct Chunk {
    // What the system gave, which holds the chunk.
    void* pages;
    Chunk* previous = nullptr;
    Chunk* next = nullptr;
    FreeBlock* free = nullptr;
    // Where the blocks not yet handed out begin.
    char* unused = reinterpret_cast<char*>(this) + (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;
    size_t inUse = 0;
    bool hasRoom = false;

    bool IsFull(size_t blockSize) const {
        return !free && unused + blockSize > reinterpret_cast<const char*>(this) + kChunkSize;
    }
};

class Pool {
public:
    void* Allocate(size_t size) {
        const size_t grains = GrainsOf(size);
        const size_t blockSize = grains * kGrain;
        Chunk* chunk = withRoom_[grains] ? withRoom_[grains] : AddChunk(grains);
        void* block;
        if (FreeBlock* free = chunk->free) {
            ASAN_UNPOISON_MEMORY_REGION(free, blockSize);
            chunk->free = free->next;
            block = free;
        } else {
            block = chunk->unused;
            chunk->unused += blockSize;
            ASAN_UNPOISON_MEMORY_REGION(block, blockSize);
        }
        ++chunk->inUse;
        ++inUse_;
        if (chunk->IsFull(blockSize))
            Unlink(*chunk, grains);
        return block;
    }

    void Free(void* block, size_t size) {
        const size_t grains = GrainsOf(size);
        auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1));
        chunk->free = new (block) FreeBlock{chunk->free};
        // The address checker then tells a node that is used after it was freed.
        ASAN_POISON_MEMORY_REGION(block, grains * kGrain);
        --chunk->inUse;
        --inUse_;
        if (!chunk->hasRoom)
            Link(*chunk, grains);
        if (chunk->inUse == 0) {
            Unlink(*chunk, grains);
            Retire(*chunk);
        }
    }

    size_t InUse() const { return inUse_; }

private:
    Chunk* AddChunk(size_t grains) {
        void* start;
        void* pages;
        if (spareCount_ > 0) {
            start = spares_[--spareCount_];
            pages = static_cast<Chunk*>(start)->pages;
        } else {
            pages = VirtualAlloc(nullptr, 2 * kChunkSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
            if (!pages)
                throw std::bad_alloc();
            start = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(pages) + kChunkSize - 1) & ~(kChunkSize - 1));
        }
        // Pages that another pool marked before it gave them back may come again, and a spare holds blocks of the size
        // that it served last.
        ASAN_UNPOISON_MEMORY_REGION(start, kChunkSize);
        Chunk* chunk = new (start) Chunk{.pages = pages};
        ASAN_POISON_MEMORY_REGION(chunk->unused, static_cast<char*>(start) + kChunkSize - chunk->unused);
        Link(*chunk, grains);
        return chunk;
    }

    // An empty chunk is kept for whichever size needs one next, so that making and dropping one block at a time does
    // not ask the system each time. Only a few are kept, and every piece of work that frees what it made leaves the
    // same few behind, whatever sizes it used.
    void Retire(Chunk& chunk) {
        if (spareCount_ < spares_.size()) {
            spares_[spareCount_++] = &chunk;
            return;
        }
        void* pages = chunk.pages;
        chunk.~Chunk();
        ASAN_UNPOISON_MEMORY_REGION(&chunk, kChunkSize);
        VirtualFree(pages, 0, MEM_RELEASE);
    }

    void Link(Chunk& chunk, size_t grains) {
        Chunk*& head = withRoom_[grains];
        chunk.previous = nullptr;
        chunk.next = head;
        if (head)
            head->previous = &chunk;
        head = &chunk;
        chunk.hasRoom = true;
    }

    void Unlink(Chunk& chunk, size_t grains) {
        (chunk.previous ? chunk.previous->next : withRoom_[grains]) = chunk.next;
        if (chunk.next)
            chunk.next->previous = chunk.previous;
        chunk.previous = chunk.next = nullptr;
        chunk.hasRoom = false;
    }

    std::array<Chunk*, GrainsOf(kLargestPooled) + 1> withRoom_{};
    std::array<Chunk*, 4> spares_{};
    size_t spareCount_ = 0;
    size_t inUse_ = 0;
};

// Never destroyed, as nodes held by other static objects may die after it would.
Pool* pool = nullptr;
size_t unpooledInUse = 0;

Pool& ThePool() {
    return pool ? *pool : *(pool = new Pool);
}

}  // namespace

void* Allocate(size_t size) {
    if (size > kLargestPooled) {
        void* block = ::operator new(size);
        ++unpooledInUse;
        return block;
    }
    return ThePool().Allocate(size);
}

void Free(void* block, size_t size) {
    if (!block)
        return;
    if (size > kLargestPooled) {
        --unpooledInUse;
        return ::operator delete(block);
    }
    ThePool().Free(block, size);
}

size_t BlocksInUse() {
    return ThePool().InUse() + unpooledInUse;
}

}  // namespace small_blocks
