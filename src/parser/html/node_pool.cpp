/*
 * Manages the memory behind the parser's nodes and attribute records, and numbers the sets of
 * ancestors that tags refer to. BlockPool cuts small blocks from chunks and gives large ones an
 * allocation each; after ReleaseAsFreed, a chunk whose blocks have all been freed is given back.
 * AncestorSets keeps one copy of each set and remembers the steps between them in a hash table.
 * NodePool builds on the blocks to copy and delete elements, along with their values and
 * server-side blocks.
 */
#include "parser/html/node_pool.h"

#include "base/objects/page_store.h"

namespace html {

// The map owns the memory, so erasing the entry is what frees it.
void BlockPool::FreeLarge(const void* block) {
    largeBlocks_.erase(block);
}

// Until now a chunk has counted every block cut from it, so those waiting in the free lists come off first.
void BlockPool::ReleaseAsFreed() {
    if (releasing_)
        return;
    releasing_ = true;
    for (size_t grains = 1; grains < freeBlocks_.size(); ++grains) {
        // The list is detached before its blocks are returned, so none can be handed out again
        // after its chunk has gone. The index is the block size in grains, hence the start at 1.
        for (FreeBlock* block = std::exchange(freeBlocks_[grains], nullptr); block;) {
            ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
            // The link is read before the call, since freeing the block may release the chunk that
            // holds it.
            FreeIntoChunk(std::exchange(block, block->next), grains * kGrain);
        }
    }
}

inline BlockPool::Chunk& BlockPool::ChunkOf(const char* block) {
    // Blocks freed one after another often share a chunk, so the last one found is tried before
    // the search.
    if (lastFreedChunk_ && block >= lastFreedStart_ && block < lastFreedStart_ + lastFreedChunk_->size) [[likely]]
        return *lastFreedChunk_;
    return FindChunk(block);
}

// The block must come from a chunk of this pool, as the result of the search is not tested.
// Pointers to the entry are kept, so the map must not move its entries.
BlockPool::Chunk& BlockPool::FindChunk(const char* block) {
    // The chunk with the highest address that is not above the block's.
    const auto chunk = chunks_.lower_bound(block);
    lastFreedStart_ = chunk->first;
    lastFreedChunk_ = &chunk->second;
    return chunk->second;
}

void BlockPool::FreeIntoChunk(const void* block, size_t blockSize) {
    Chunk& chunk = ChunkOf(static_cast<const char*>(block));
    chunk.inUse -= blockSize;
    ASAN_POISON_MEMORY_REGION(block, blockSize);
    // The current chunk stays even when empty, because new blocks are still cut from its unused
    // end.
    if (chunk.inUse == 0 && &chunk != current_) {
        // ChunkOf has just set lastFreedStart_ to this chunk, so it serves as the key. Both cached
        // fields are cleared, or the next lookup would read a released chunk.
        chunks_.erase(std::exchange(lastFreedStart_, nullptr));
        lastFreedChunk_ = nullptr;
    }
}

// Chunks start small, because a page may hold thousands of fragments that are each parsed by themselves.
void BlockPool::AddChunk() {
    constexpr size_t kFirstChunkSize = 4096;
    constexpr size_t kMostDoublings = 4;
    constexpr size_t kSmallestPagedChunk = page_store::kPieceSize;
    // Sizes run 4096, 8192, 16384, 32768 and 65536 bytes, and then stay at 65536.
    const size_t size = kFirstChunkSize << std::min(chunksMade_++, kMostDoublings);
    ChunkMemory memory;
    if (size >= kSmallestPagedChunk) {
        // The size travels with the pointer, because the page store needs it back. A size of 0
        // marks heap memory for ChunkRelease.
        memory = ChunkMemory(static_cast<char*>(page_store::Take(size)), {.pagedSize = size});
    } else {
        memory = ChunkMemory(new char[size], {.pagedSize = 0});
    }
    unused_ = memory.get();
    unusedSize_ = size;
    ASAN_POISON_MEMORY_REGION(unused_, size);
    // A chunk that is already empty when the next one takes over is not needed again.
    if (releasing_ && current_ && current_->inUse == 0) {
        if (current_ == lastFreedChunk_)
            lastFreedChunk_ = nullptr;
        // FreeIntoChunk spared this chunk while it was current. With no block left in it, no later
        // free would release it.
        chunks_.erase(chunks_.find(currentStart_));
    }
    currentStart_ = unused_;
    current_ = &chunks_.emplace(unused_, Chunk{std::move(memory), size}).first->second;
}

// The heap and the page store clear the marks of freed blocks when they hand the memory out again.
void BlockPool::ChunkRelease::operator()(char* memory) const {
    if (pagedSize != 0) {
        page_store::Give(memory, pagedSize);
    } else {
        delete[] memory;
    }
}

void* BlockPool::AllocateLarge(size_t size) {
    auto block = std::make_unique_for_overwrite<char[]>(size);
    void* address = block.get();
    largeBlocks_.emplace(address, std::move(block));
    return address;
}

// Gives the number of the set that `outer` becomes with the tag added. The order of nesting does
// not matter: b within i and i within b reach the same number. A new set takes the next free
// number, its index in sets_.
uint32_t AncestorSets::AddStep(uint32_t outer, TagId tag) {
    TagSet within = *sets_[outer];
    within[static_cast<size_t>(tag)] = true;
    const auto [entry, isNew] = numbers_.try_emplace(within, static_cast<uint32_t>(sets_.size()));
    if (isNew)
        sets_.push_back(&entry->first);
    const uint32_t inner = entry->second;
    // Keeps the table at most half full: with 8 slots the fifth step doubles it to 16. A step's
    // slot depends on the table size, so all are placed anew, and Put counts them again from 0.
    if (2 * (stepCount_ + 1) > steps_.size()) {
        std::vector<Step> old(2 * steps_.size());
        old.swap(steps_);
        stepCount_ = 0;
        for (const Step& step : old) {
            if (step.inner != kNone)
                Put(step);
        }
    }
    Put({outer, tag, inner});
    return inner;
}

// Goes on to the next free slot, wrapping at the end: with 8 slots, a taken slot 7 leads to slot
// 0. The mask needs a size that is a power of two, and the search ends only because there is a
// free slot. Duplicates are not looked for.
void AncestorSets::Put(const Step& step) {
    const size_t mask = steps_.size() - 1;
    size_t slot = SlotOf(step.outer, step.tag) & mask;
    while (steps_[slot].inner != kNone)
        slot = (slot + 1) & mask;
    steps_[slot] = step;
    ++stepCount_;
}

// The copy is a start tag whatever the original was, marked as made by the parser, with no
// children or place in the tree.
Node& NodePool::CopyElement(const Node& element, bool withAttributes) {
    Node& copy = MakeNode(Node::Type::StartTag);
    copy.name = element.name;
    copy.id = element.id;
    copy.implicit = true;
    AttrValue** link = &copy.attributes;
    for (const AttrValue* record = element.attributes; record && withAttributes; record = record->next) {
        // A server-side block belongs to a single record, which deletes it, so it cannot be shared
        // with the copy.
        if (record->IsServerBlock())
            continue;
        AttrValue& recordCopy = Make<AttrValue>();
        recordCopy.name = record->name;
        recordCopy.id = record->id;
        recordCopy.SetDelimiter(record->Delimiter());
        if (record->HasValue())
            SetValue(recordCopy, record->value);
        *link = &recordCopy;
        link = &recordCopy.next;
    }
    return copy;
}

// Links from a parent or siblings are not updated, so the node must already be out of the tree.
void NodePool::Delete(Node& node) {
    // Most are end tags and texts, which are one block.
    if (!node.firstChild && !node.attributes)
        return blocks_.Free(&node, sizeof node);
    DeleteTree(node);
}

// Children first, and without a stack: a node goes once its children have, and then the subtree of its next sibling
// is taken from its first leaf on.
void NodePool::DeleteTree(Node& top) {
    // For a top with children a and b, where a holds x, the order is x, a, b, top. The siblings of
    // top itself are left alone.
    for (Node* node = &top;;) {
        while (node->firstChild)
            node = node->firstChild;
        // Both links are read now, because the node's memory is gone by the time they are used.
        Node* const next = node->next;
        Node* const parent = node->parent;
        for (AttrValue* record = node->attributes; record;) {
            AttrValue& deleted = *std::exchange(record, record->next);
            if (!deleted.value.empty() && !IsInRoom(deleted, deleted.value))
                FreeValue(deleted.value);
            if (deleted.IsServerBlock()) [[unlikely]]
                DeleteTree(TakeServerBlock(deleted));
            blocks_.Free(&deleted, sizeof deleted + deleted.ValueRoom());
        }
        blocks_.Free(node, sizeof *node);
        if (node == &top)
            return;
        if (next) {
            node = next;
        } else {
            node = parent;
            // Makes the parent look like a leaf, so the next round frees it and does not descend
            // into freed children.
            parent->firstChild = nullptr;
        }
    }
}

// The flag and the map entry go together: deletion trusts the flag and then expects to find the
// entry.
AttrValue& NodePool::MakeAttribute(Node& serverBlock) {
    AttrValue& record = Make<AttrValue>();
    record.value.SetFlag(AttrText::kServerBlock, AttrText::kServerBlock);
    serverBlocks_.emplace(&record, &serverBlock);
    return record;
}

void NodePool::Delete(AttrValue& record) {
    // A value in the record's own room goes with the record; only one stored elsewhere is freed by
    // itself.
    if (!record.value.empty() && !IsInRoom(record, record.value))
        FreeValue(record.value);
    if (record.IsServerBlock()) [[unlikely]]
        Delete(TakeServerBlock(record));
    blocks_.Free(&record, sizeof record + record.ValueRoom());
}

// The entry is erased so that a later record at the same address cannot find this block. Ownership
// passes to the caller.
Node& NodePool::TakeServerBlock(const AttrValue& record) {
    const auto serverBlock = serverBlocks_.find(&record);
    Node& block = *serverBlock->second;
    serverBlocks_.erase(serverBlock);
    return block;
}

Node* NodePool::ServerBlockOf(const AttrValue& record) const {
    if (!record.IsServerBlock())
        return nullptr;
    const auto serverBlock = serverBlocks_.find(&record);
    return serverBlock != serverBlocks_.end() ? serverBlock->second : nullptr;
}

void NodePool::DeleteAttributes(Node& node) {
    // The head moves on before its record is deleted, so the list never starts at freed memory and
    // ends up null.
    while (node.attributes)
        Delete(*std::exchange(node.attributes, node.attributes->next));
}

}  // namespace html
