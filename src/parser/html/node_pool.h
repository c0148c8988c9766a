#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parser/html/dictionary/name_table.h"
#include "parser/html/node.h"

namespace html {

// Hands out blocks cut from large chunks and uses freed ones again. All of them go when the pool does.
class BlockPool {
public:
    // `size` is not 0. Under AddressSanitizer, whatever part of a chunk is not handed out is poisoned, so that a stale
    // node is caught.
    void* Allocate(size_t size) {
        if (size > kLargestPooled) [[unlikely]]
            return AllocateLarge(size);
        const size_t blockSize = GrainsOf(size) * kGrain;
        FreeBlock*& freeBlock = freeBlocks_[GrainsOf(size)];
        if (freeBlock) {
            ASAN_UNPOISON_MEMORY_REGION(freeBlock, blockSize);
            return std::exchange(freeBlock, freeBlock->next);
        }
        if (unusedSize_ < blockSize) [[unlikely]]
            AddChunk();
        ASAN_UNPOISON_MEMORY_REGION(unused_, blockSize);
        unusedSize_ -= blockSize;
        current_->inUse += blockSize;
        return std::exchange(unused_, unused_ + blockSize);
    }

    void Free(const void* block, size_t size) {
        if (size > kLargestPooled) [[unlikely]]
            return FreeLarge(block);
        if (releasing_) [[unlikely]]
            return FreeIntoChunk(block, GrainsOf(size) * kGrain);
        FreeBlock*& freeBlock = freeBlocks_[GrainsOf(size)];
        freeBlock = std::construct_at(static_cast<FreeBlock*>(const_cast<void*>(block)), FreeBlock{freeBlock});
        ASAN_POISON_MEMORY_REGION(block, GrainsOf(size) * kGrain);
    }

    // From now on a freed block is not used again, and a chunk whose blocks are all freed goes back at
    // once, so that a tree taken apart as it is read makes room for what is built from it.
    void ReleaseAsFreed();
    size_t ChunksHeld() const { return chunks_.size(); }

private:
    // Nodes and records need no more than a pointer's alignment, and most values are a few bytes long.
    static constexpr size_t kGrain = 8;
    static constexpr size_t kLargestPooled = 512;

    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr size_t GrainsOf(size_t size) { return (size + kGrain - 1) / kGrain; }
    // A large chunk comes from the page store, so that giving it back leaves no hole in the heap for others to fill,
    // and the pools that are built while the tree is taken apart get its pages.
    struct ChunkRelease {
        // Of a chunk from the page store; 0 for one from the heap.
        size_t pagedSize;
        void operator()(char* memory) const;
    };
    using ChunkMemory = std::unique_ptr<char[], ChunkRelease>;

    struct Chunk {
        ChunkMemory memory;
        size_t size = 0;
        // Only counted once blocks are released as they are freed: the bytes handed out and not yet freed.
        size_t inUse = 0;
    };

    void AddChunk();
    void* AllocateLarge(size_t size);
    void FreeLarge(const void* block);
    void FreeIntoChunk(const void* block, size_t blockSize);
    Chunk& ChunkOf(const char* block);
    [[gnu::noinline]] Chunk& FindChunk(const char* block);

    std::array<FreeBlock*, kLargestPooled / kGrain + 1> freeBlocks_{};
    char* unused_ = nullptr;
    size_t unusedSize_ = 0;
    size_t chunksMade_ = 0;
    bool releasing_ = false;
    // The chunk that unused_ lies in.
    Chunk* current_ = nullptr;
    const char* currentStart_ = nullptr;
    // By address, so that a freed block finds its chunk.
    std::map<const char*, Chunk, std::greater<>> chunks_;
    // The chunk that the last freed block lay in. A tree is taken apart in about the order it was built, so most
    // blocks lie in the same chunk as the one freed before them.
    const char* lastFreedStart_ = nullptr;
    Chunk* lastFreedChunk_ = nullptr;
    std::unordered_map<const void*, std::unique_ptr<char[]>> largeBlocks_;
};

// The sets of tags that the nodes of one parse lie within, by number. A page has few of them, so each is kept once,
// and each step from a set into a child's set is worked out once.
class AncestorSets {
public:
    // The number of the empty set.
    static constexpr uint32_t kNone = 0;

    // What a child of the parent lies within. No end tag in a table may close an element around the table.
    uint32_t OfChild(const Node& parent) {
        const uint32_t outer = parent.IsTag() && !parent.Is(TagId::Table) ? parent.Ancestors() : kNone;
        const TagId tag = parent.name.Info()->tagId;
        if (tag == TagId::Count)
            return outer;
        // Children mostly come in turns of two kinds, such as cells and the texts in them.
        for (const Step& step : recentSteps_) {
            if (step.outer == outer && step.tag == tag)
                return step.inner;
        }
        const size_t mask = steps_.size() - 1;
        for (size_t slot = SlotOf(outer, tag) & mask;; slot = (slot + 1) & mask) {
            const Step& step = steps_[slot];
            if (step.outer == outer && step.tag == tag) [[likely]]
                return (recentSteps_[olderRecentStep_ ^= 1] = step).inner;
            if (step.inner == kNone)
                return AddStep(outer, tag);
        }
    }

    // What the node lies within. A tag keeps the number of its set; any other node lies within what its parent gives
    // a child, and a node that was never placed within nothing.
    const TagSet& SetOf(const Node& node) {
        if (node.IsTag())
            return *sets_[node.Ancestors()];
        return node.parent ? *sets_[OfChild(*node.parent)] : kNoAncestors;
    }
    // True when an ancestor has the tag. What lies outside the nearest table does not count.
    bool IsWithin(const Node& node, TagId wanted) { return SetOf(node)[static_cast<size_t>(wanted)]; }

private:
    struct Step {
        uint32_t outer = kNone;
        TagId tag = TagId::Count;
        // kNone in a free slot: a child's set has its parent's tag.
        uint32_t inner = kNone;
    };

    // Mixes the set's number with the tag, so that the steps of a page spread over the slots.
    static size_t SlotOf(uint32_t outer, TagId tag) {
        const uint64_t key = uint64_t{outer} ^ static_cast<uint64_t>(tag) << 56;
        return MixedSlot(key, 32);
    }

    uint32_t AddStep(uint32_t outer, TagId tag);
    void Put(const Step& step);

    Step recentSteps_[2];
    size_t olderRecentStep_ = 0;

    static constexpr size_t kFirstSteps = 64;
    // Open addressing, at most half full.
    std::vector<Step> steps_ = std::vector<Step>(kFirstSteps);
    size_t stepCount_ = 0;
    // By number. The sets are the keys of numbers_, which keep their addresses.
    std::vector<const TagSet*> sets_ = {&kNoAncestors};
    std::unordered_map<TagSet, uint32_t> numbers_;
};

// Makes and owns the nodes and attribute records of one parse. Deleting one only makes its memory free for the next.
class NodePool {
public:
    Node& MakeNode(Node::Type type, size_t start = 0, size_t end = 0) {
        if (end > UINT32_MAX) [[unlikely]]
            throw std::bad_alloc();
        Node& node = Make<Node>();
        node.type = type;
        node.start = static_cast<uint32_t>(start);
        // A tag has no text, and lies within nothing until it is placed.
        if (!node.IsTag())
            node.SetEnd(static_cast<uint32_t>(end));
        return node;
    }
    // An implicit start tag with the element's name, and with or without its attributes.
    Node& CopyElement(const Node& element, bool withAttributes = true);
    // The node must not be in a tree. Its subtree goes with it.
    void Delete(Node& node);
    // See BlockPool::ReleaseAsFreed.
    void ReleaseAsFreed() { blocks_.ReleaseAsFreed(); }

    // `delimiter` as for AttrValue::SetDelimiter.
    AttrValue& MakeAttribute(const AttributeName& name, char delimiter = '"') {
        AttrValue& record = Make<AttrValue>();
        record.name = InternedName(name);
        record.id = name.id;
        record.value.Reset(nullptr, 0, AttrValue::DelimiterBits(delimiter));
        return record;
    }
    // With the value in the same block.
    AttrValue& MakeAttribute(const AttributeName& name, std::string_view value, char delimiter = '"') {
        if (value.size() > kMostValueRoom) [[unlikely]] {
            AttrValue& record = MakeAttribute(name, delimiter);
            SetValue(record, value);
            return record;
        }
        void* const block = blocks_.Allocate(sizeof(AttrValue) + value.size());
        AttrValue& record = *std::construct_at(static_cast<AttrValue*>(block), kBlankAttribute);
        record.name = InternedName(name);
        record.id = name.id;
        const uint32_t flags = static_cast<uint32_t>(value.size()) << AttrText::kRoomShift | AttrText::kHasValue |
                               AttrValue::DelimiterBits(delimiter);
        record.value.Reset(value.empty() ? nullptr : CopyShort(RoomOf(record), value), value.size(), flags);
        return record;
    }
    AttrValue& MakeAttribute(Node& serverBlock);
    void SetValue(AttrValue& record, std::string_view value) {
        const std::string_view former = record.value;
        record.value.Set("", 0);
        if (value.size() <= record.ValueRoom()) {
            if (!value.empty())
                record.value.Set(static_cast<const char*>(std::memmove(RoomOf(record), value.data(), value.size())),
                                 value.size());
        } else if (!value.empty()) {
            SetValueBlock(record, value);
        }
        record.value.SetFlag(AttrText::kHasValue, AttrText::kHasValue);
        if (!former.empty() && !IsInRoom(record, former))
            FreeValue(former);
    }
    void Delete(AttrValue& record);
    void DeleteAttributes(Node& node);
    // The block that a server-side record stands for, or null for any other record.
    Node* ServerBlockOf(const AttrValue& record) const;

    AncestorSets& Ancestors() { return ancestors_; }
    size_t ChunksHeld() const { return blocks_.ChunksHeld(); }

private:
    static constexpr size_t kMostValueRoom = UINT8_MAX;
    static constexpr AttrValue kBlankAttribute{};

    static char* RoomOf(AttrValue& record) { return reinterpret_cast<char*>(&record + 1); }
    // A value of its own block, with its length in front when the value's bits cannot hold it.
    void SetValueBlock(AttrValue& record, std::string_view value) {
        if (value.size() >= AttrText::kLongLength) [[unlikely]] {
            char* const block = static_cast<char*>(blocks_.Allocate(sizeof(uint64_t) + value.size()));
            const uint64_t length = value.size();
            std::memcpy(block, &length, sizeof length);
            record.value.Set(static_cast<const char*>(std::memcpy(block + sizeof length, value.data(), value.size())),
                             value.size());
            return;
        }
        record.value.Set(
            static_cast<const char*>(std::memcpy(blocks_.Allocate(value.size()), value.data(), value.size())),
            value.size());
    }
    // A value that SetValueBlock gave.
    void FreeValue(std::string_view value) {
        if (value.size() >= AttrText::kLongLength) [[unlikely]]
            return blocks_.Free(value.data() - sizeof(uint64_t), sizeof(uint64_t) + value.size());
        blocks_.Free(value.data(), value.size());
    }
    // Most values are a few bytes long, which two overlapping loads copy in less than a call to memcpy takes.
    static const char* CopyShort(char* to, std::string_view text) {
        const size_t size = text.size();
        const char* const from = text.data();
        if (size > 2 * sizeof(uint64_t)) {
            std::memcpy(to, from, size);
        } else if (size >= sizeof(uint64_t)) {
            CopyEnds<uint64_t>(to, from, size);
        } else if (size >= sizeof(uint32_t)) {
            CopyEnds<uint32_t>(to, from, size);
        } else {
            for (size_t i = 0; i < size; ++i)
                to[i] = from[i];
        }
        return to;
    }
    // For sizeof(Word) <= size <= 2 * sizeof(Word): the first and the last word, which may overlap.
    template <class Word>
    static void CopyEnds(char* to, const char* from, size_t size) {
        Word head;
        Word tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
    }
    // A value of a record without room may have been cut right after the record.
    static bool IsInRoom(AttrValue& record, std::string_view value) {
        return record.ValueRoom() != 0 && value.data() == RoomOf(record);
    }

    template <class T>
    T& Make() {
        static_assert(std::is_trivially_destructible_v<T>, "the pool runs no destructors");
        // Copied whole from a blank one, which takes a few wide stores rather than a string instruction.
        static constexpr T kBlank{};
        return *std::construct_at(static_cast<T*>(blocks_.Allocate(sizeof(T))), kBlank);
    }
    // Gives the block that the record stands for, which is no longer the record's.
    [[gnu::noinline]] Node& TakeServerBlock(const AttrValue& record);
    void DeleteTree(Node& top);

    BlockPool blocks_;
    AncestorSets ancestors_;
    // Few pages have any, so they are kept aside rather than in every record.
    std::unordered_map<const AttrValue*, Node*> serverBlocks_;
};

}  // namespace html
