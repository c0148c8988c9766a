#pragma once

#include <cstddef>

// The memory of tree nodes, of their attribute blocks and of the texts that they hold. A page makes hundreds of
// thousands of small blocks of a few sizes; they are cut from large chunks, with none of the heap's own bookkeeping on
// each, and a freed block serves the next one of its size. The chunks go back to the heap when no block is in use any
// more.
// The filter runs one call at a time, so there is no lock.
namespace small_blocks {

// Throws std::bad_alloc.
void* Allocate(size_t size);
// `size` is the one the block was allocated with.
void Free(void* block, size_t size);

// The blocks handed out and not yet freed, for tests.
size_t BlocksInUse();

}  // namespace small_blocks
