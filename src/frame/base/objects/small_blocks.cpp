#include "frame/base/objects/small_blocks.h"

#include "win32/virtual_memory.h"

namespace small_blocks {
namespace detail {
namespace {

size_t unpooledInUse = 0;

}  // namespace

Chunk* Pool::AddChunk(size_t grains) {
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

void Pool::NoteFreed(Chunk& chunk, size_t grains) {
    if (!chunk.hasRoom)
        Link(chunk, grains);
    if (chunk.inUse == 0) {
        Unlink(chunk, grains);
        Retire(chunk);
    }
}

// An empty chunk is kept for whichever size needs one next, so that making and dropping one block at a time does not
// ask the system each time. Only a few are kept, and every piece of work that frees what it made leaves the same few
// behind, whatever sizes it used.
void Pool::Retire(Chunk& chunk) {
    if (spareCount_ < spares_.size()) {
        spares_[spareCount_++] = &chunk;
        return;
    }
    void* pages = chunk.pages;
    chunk.~Chunk();
    ASAN_UNPOISON_MEMORY_REGION(&chunk, kChunkSize);
    VirtualFree(pages, 0, MEM_RELEASE);
}

void Pool::Link(Chunk& chunk, size_t grains) {
    Chunk*& head = withRoom_[grains];
    chunk.previous = nullptr;
    chunk.next = head;
    if (head)
        head->previous = &chunk;
    head = &chunk;
    chunk.hasRoom = true;
}

void Pool::Unlink(Chunk& chunk, size_t grains) {
    (chunk.previous ? chunk.previous->next : withRoom_[grains]) = chunk.next;
    if (chunk.next)
        chunk.next->previous = chunk.previous;
    chunk.previous = chunk.next = nullptr;
    chunk.hasRoom = false;
}

Pool& MakePool() {
    return *(pool = new Pool);
}

void* AllocateLarge(size_t size) {
    void* block = ::operator new(size);
    ++unpooledInUse;
    return block;
}

void FreeLarge(void* block) {
    --unpooledInUse;
    ::operator delete(block);
}

}  // namespace detail

size_t BlocksInUse() {
    return (detail::pool ? detail::pool->InUse() : 0) + detail::unpooledInUse;
}

}  // namespace small_blocks
