#include "import/dom/node_memory.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdint>
#include <new>

#include "win32/virtual_memory.h"

namespace node_memory {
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
        // One empty chunk of each size stays, so that making and dropping one node at a time does not ask the heap
        // each time.
        if (chunk->inUse == 0 && (chunk->next || chunk->previous)) {
            Unlink(*chunk, grains);
            void* pages = chunk->pages;
            chunk->~Chunk();
            ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkSize);
            VirtualFree(pages, 0, MEM_RELEASE);
        }
    }

    size_t InUse() const { return inUse_; }

private:
    Chunk* AddChunk(size_t grains) {
        void* pages = VirtualAlloc(nullptr, 2 * kChunkSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!pages)
            throw std::bad_alloc();
        const uintptr_t start = (reinterpret_cast<uintptr_t>(pages) + kChunkSize - 1) & ~(kChunkSize - 1);
        // Pages that another pool marked before it gave them back may come again.
        ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<void*>(start), kChunkSize);
        Chunk* chunk = new (reinterpret_cast<void*>(start)) Chunk{.pages = pages};
        ASAN_POISON_MEMORY_REGION(chunk->unused, reinterpret_cast<char*>(start) + kChunkSize - chunk->unused);
        Link(*chunk, grains);
        return chunk;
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

}  // namespace node_memory
