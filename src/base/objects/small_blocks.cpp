#include "base/objects/small_blocks.h"

#include "base/objects/page_store.h"

namespace small_blocks {
namespace detail {
namespace {

size_t unpooledInUse = 0;

}  // namespace

Chunk* Pool::AddChunk(size_t grains) {
    void* start = spareCount_ > 0 ? spares_[--spareCount_] : page_store::Take(kChunkSize);
    // A spare holds blocks of the size that it served last.
    ASAN_UNPOISON_MEMORY_REGION(start, kChunkSize);
    Chunk* chunk = new (start) Chunk{};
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
    chunk.~Chunk();
    page_store::Give(&chunk, kChunkSize);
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

HelperThread::HelperThread() {
    detail::isHelperThread = true;
}

HelperThread::~HelperThread() {
    detail::isHelperThread = false;
}

size_t BlocksInUse() {
    return (detail::pool ? detail::pool->InUse() : 0) + detail::unpooledInUse;
}

}  // namespace small_blocks
