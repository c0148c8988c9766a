#pragma once

#include <array>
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
    // `size` is not 0.
    void* Allocate(size_t size);
    void Free(const void* block, size_t size);

    // From now on a freed block is not used again, and a chunk whose blocks are all freed goes back to the heap at
    // once, so that a tree taken apart as it is read makes room for what is built from it.
    void ReleaseAsFreed();
    size_t ChunksHeld() const { return chunks_.size(); }

private:
    static constexpr size_t kGrain = 16;
    static constexpr size_t kLargestPooled = 512;

    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr size_t GrainsOf(size_t size) { return (size + kGrain - 1) / kGrain; }
    // A large chunk has pages of its own, so that giving it back leaves no hole in the heap for others to fill.
    struct ChunkRelease {
        bool isPaged;
        void operator()(char* memory) const;
    };
    using ChunkMemory = std::unique_ptr<char[], ChunkRelease>;

    struct Chunk {
        ChunkMemory memory;
        // Only counted once blocks are released as they are freed: the bytes handed out and not yet freed.
        size_t inUse = 0;
    };

    void AddChunk();
    void* AllocateLarge(size_t size);
    void FreeIntoChunk(const void* block, size_t blockSize);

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
    std::unordered_map<const void*, std::unique_ptr<char[]>> largeBlocks_;
};

// Makes and owns the nodes and attribute records of one parse. Deleting one only makes its memory free for the next.
class NodePool {
public:
    Node& MakeNode(Node::Type type, size_t start = 0, size_t end = 0);
    // An implicit start tag with the element's name, and with or without its attributes.
    Node& CopyElement(const Node& element, bool withAttributes = true);
    // The node must not be in a tree. Its subtree goes with it.
    void Delete(Node& node);
    // See BlockPool::ReleaseAsFreed.
    void ReleaseAsFreed() { blocks_.ReleaseAsFreed(); }

    AttrValue& MakeAttribute(const AttributeName& name);
    AttrValue& MakeAttribute(Node& serverBlock);
    void SetValue(AttrValue& record, std::string_view value);
    void Delete(AttrValue& record);
    void DeleteAttributes(Node& node);

private:
    template <class T>
    T& Make();

    BlockPool blocks_;
};

}  // namespace html
