#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>

#include "base/objects/page_store.h"

// The memory of tree nodes, of their attribute blocks and of the texts that they hold. A page makes hundreds of
// thousands of small blocks of a few sizes; they are cut from large chunks, with none of the heap's own bookkeeping on
// each, and a freed block serves the next one of its size. The chunks go back to the page store when no block is in
// use any more. A block is made and freed in line, since a page asks for one at nearly every node and text; only a
// chunk that fills, empties or is missing takes a call.
//
// There is no lock: only the thread of the filter's call makes and frees these blocks, and the filter runs one call at
// a time. Its two helper threads, the lookahead of the streaming road and the page store's thread that touches regions
// ahead, make none: the one only parses, into the lexer's own node pool, and the other only touches pages. Each marks
// itself with a HelperThread, and a checked build stops at a block that such a thread makes or frees.
namespace small_blocks {

// While one lives, its thread is a helper thread, which must make and free no block.
class HelperThread {
public:
    HelperThread();
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
};

namespace detail {

inline thread_local bool isHelperThread = false;

// Nodes and attribute blocks hold nothing more strictly aligned than a pointer.
constexpr size_t kGrain = alignof(void*);
constexpr size_t kLargestPooled = 256;
// A chunk lies on a multiple of its size, so that a block finds its chunk from its own address. Its pages come from
// the page store, which the heap could not put on such a boundary without waste.
constexpr size_t kChunkSize = page_store::kPieceSize;

constexpr size_t GrainsOf(size_t size) {
    return (size + kGrain - 1) / kGrain;
}

struct FreeBlock {
    FreeBlock* next;
};

// The head of a chunk, whose blocks are all of one size. A chunk with room stands in the list of its size.
struct Chunk {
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
    [[gnu::always_inline]] void* Allocate(size_t size) {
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
        if (chunk->IsFull(blockSize)) [[unlikely]]
            Unlink(*chunk, grains);
        return block;
    }

    [[gnu::always_inline]] void Free(void* block, size_t size) {
        const size_t grains = GrainsOf(size);
        auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1));
        chunk->free = new (block) FreeBlock{chunk->free};
        // The address checker then tells a node that is used after it was freed.
        ASAN_POISON_MEMORY_REGION(block, grains * kGrain);
        --chunk->inUse;
        --inUse_;
        if (!chunk->hasRoom || chunk->inUse == 0) [[unlikely]]
            NoteFreed(*chunk, grains);
    }

    size_t InUse() const { return inUse_; }

private:
    Chunk* AddChunk(size_t grains);
    // For a chunk that had no room, or has no block in use any more.
    void NoteFreed(Chunk& chunk, size_t grains);
    void Retire(Chunk& chunk);
    void Link(Chunk& chunk, size_t grains);
    void Unlink(Chunk& chunk, size_t grains);

    std::array<Chunk*, GrainsOf(kLargestPooled) + 1> withRoom_{};
    std::array<Chunk*, 4> spares_{};
    size_t spareCount_ = 0;
    size_t inUse_ = 0;
};

// Never destroyed, as nodes held by other static objects may die after it would.
inline Pool* pool = nullptr;
Pool& MakePool();
// Blocks larger than the largest pooled one come from the heap.
void* AllocateLarge(size_t size);
void FreeLarge(void* block);

}  // namespace detail

// Throws std::bad_alloc.
inline void* Allocate(size_t size) {
    assert(!detail::isHelperThread && "a helper thread makes no small block");
    if (size > detail::kLargestPooled) [[unlikely]]
        return detail::AllocateLarge(size);
    return (detail::pool ? *detail::pool : detail::MakePool()).Allocate(size);
}

// `size` is the one the block was allocated with.
inline void Free(void* block, size_t size) {
    if (!block)
        return;
    assert(!detail::isHelperThread && "a helper thread frees no small block");
    if (size > detail::kLargestPooled) [[unlikely]]
        return detail::FreeLarge(block);
    detail::pool->Free(block, size);
}

// The blocks handed out and not yet freed, for tests.
size_t BlocksInUse();

}  // namespace small_blocks
