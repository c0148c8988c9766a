#include "parser/html/node_pool.h"
#include <map>

#include <gtest/gtest.h>

#include "parser/html/tree/links.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Block {
    void* address;
    size_t size;
};

std::vector<Block> Fill(html::BlockPool& pool, size_t count) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < count; ++i) {
        const size_t size = 16 + (i % 5) * 24;
        blocks.push_back({pool.Allocate(size), size});
        std::memset(blocks.back().address, 0xA5, size);
    }
    return blocks;
}

TEST(BlockPool, GivesChunksBackOnceReleasedBlocksEmptyThem) {
    html::BlockPool pool;
    std::vector<Block> blocks = Fill(pool, 20000);
    // Blocks freed before the release wait in the free lists, and must not be counted twice.
    for (size_t i = 0; i < blocks.size(); i += 7)
        pool.Free(blocks[i].address, blocks[i].size);
    const size_t chunks = pool.ChunksHeld();
    ASSERT_GT(chunks, 3u);

    pool.ReleaseAsFreed();
    for (size_t i = 0; i < blocks.size() / 2; ++i) {
        if (i % 7 != 0)
            pool.Free(blocks[i].address, blocks[i].size);
    }
    const size_t halfway = pool.ChunksHeld();
    EXPECT_LT(halfway, chunks);
    EXPECT_GT(halfway, 1u);

    // What is cut after the release is counted too, and the chunk being cut from stays.
    const std::vector<Block> later = Fill(pool, 3000);
    for (size_t i = blocks.size() / 2; i < blocks.size(); ++i) {
        if (i % 7 != 0)
            pool.Free(blocks[i].address, blocks[i].size);
    }
    for (const Block& block : later)
        pool.Free(block.address, block.size);
    EXPECT_EQ(pool.ChunksHeld(), 1u);
}

// A freed block is counted against its own chunk, whichever chunk the block freed before it lay in.
TEST(BlockPool, CountsBlocksFreedAcrossChunksInAnyOrder) {
    html::BlockPool pool;
    const std::vector<Block> blocks = Fill(pool, 20000);
    const size_t chunks = pool.ChunksHeld();
    ASSERT_GT(chunks, 3u);
    pool.ReleaseAsFreed();
    // From both ends at once, so that every free lands in another chunk than the one before.
    for (size_t front = 0, back = blocks.size() - 1; front < back; ++front, --back) {
        pool.Free(blocks[front].address, blocks[front].size);
        pool.Free(blocks[back].address, blocks[back].size);
        if (front == blocks.size() / 4) {
            EXPECT_LT(pool.ChunksHeld(), chunks);
        }
    }
    EXPECT_EQ(pool.ChunksHeld(), 1u);
}

// A value read with its record lies in the record's own block while it fits there, and moves out when it grows.
TEST(NodePool, KeepsEachValueWhereItFits) {
    html::NodePool pool;
    const html::AttributeName align("align");
    const html::AttributeName title("title");
    const std::string longest(300, 'x');
    struct Case {
        std::string_view read;
        std::vector<std::string_view> changes;
    };
    const Case cases[] = {
        {"Right", {"right", "a value longer than the first", "r", ""}},
        {"", {"", "grown", ""}},
        {longest, {"short", longest}},
        {"twelve bytes", {"twelve bytes", "eleven byte", "thirteen byte"}},
    };
    for (const Case& c : cases) {
        AttrValue& record = pool.MakeAttribute(align, c.read);
        // Its neighbour, cut right after it, shows a value that spills over.
        AttrValue& next = pool.MakeAttribute(title, "neighbour");
        EXPECT_TRUE(record.HasValue());
        EXPECT_EQ(record.value, c.read);
        for (const std::string_view change : c.changes) {
            pool.SetValue(record, std::string(change));
            EXPECT_EQ(record.value, change) << c.read;
            EXPECT_EQ(next.value, "neighbour") << c.read << " to " << change;
        }
        pool.Delete(record);
        pool.Delete(next);
    }
    // Values of every length up to past two words.
    const std::string_view letters = "abcdefghijklmnopqrst";
    for (size_t length = 0; length <= letters.size(); ++length) {
        AttrValue& record = pool.MakeAttribute(align, letters.substr(0, length));
        AttrValue& next = pool.MakeAttribute(title, "neighbour");
        EXPECT_EQ(record.value, letters.substr(0, length));
        EXPECT_EQ(next.value, "neighbour") << length;
        pool.Delete(record);
        pool.Delete(next);
    }
    // Lengths around the most that a record's bits hold, past which the length is kept with the text; the last
    // letter shows that all of it was kept.
    constexpr size_t kMostInBits = (1 << 20) - 1;
    for (const size_t length : {kMostInBits - 1, kMostInBits, kMostInBits + 1, 3 * kMostInBits}) {
        std::string value(length, 'v');
        value.back() = 'z';
        AttrValue& record = pool.MakeAttribute(align, value);
        EXPECT_EQ(record.value.size(), length);
        EXPECT_EQ(record.value, value);
        pool.SetValue(record, "short");
        EXPECT_EQ(record.value, "short");
        pool.SetValue(record, value);
        EXPECT_EQ(record.value, value) << length;
        pool.Delete(record);
    }
}

// A node's tag comes with its name's entry, which a parse's name table would hold.
const html::ElementName& NameOf(html::TagId id) {
    static std::map<html::TagId, html::ElementName> names;
    auto [entry, added] = names.try_emplace(id);
    if (added) {
        entry->second.text = html::TagOf(id).name;
        entry->second.SetTag(&html::TagOf(id));
    }
    return entry->second;
}

Node& Element(html::NodePool& pool, html::TagId id) {
    Node& element = pool.MakeNode(Node::Type::StartTag);
    element.name = InternedName(NameOf(id));
    return element;
}

// An element of the tag, placed as the parent's last child.
Node& ChildElement(html::NodePool& pool, Node& parent, html::TagId id) {
    Node& element = Element(pool, id);
    html::AppendChild(pool, parent, element);
    return element;
}

// A subtree goes whole, whatever its shape: each node, each record, a value kept apart from its record even when it
// was cut right after the record, and the server-side block that a record stands for. Once every block of a chunk is
// freed, the chunk goes.
TEST(NodePool, DeletesWholeSubtrees) {
    using html::TagId;
    html::NodePool pool;
    const html::AttributeName title("title");
    const std::string longValue(300, 'v');
    std::vector<Node*> trees;
    for (int i = 0; i < 2000; ++i) {
        Node& top = Element(pool, TagId::Div);
        Node* deepest = &top;
        for (int depth = 0; depth < 4; ++depth)
            deepest = &ChildElement(pool, *deepest, TagId::Span);
        for (int width = 0; width < 3; ++width) {
            Node& cell = ChildElement(pool, top, TagId::Td);
            html::AppendChild(pool, cell, pool.MakeNode(Node::Type::Text));
            cell.attributes = &pool.MakeAttribute(title, width == 1 ? std::string_view(longValue) : "short");
        }
        deepest->attributes = &pool.MakeAttribute(pool.MakeNode(Node::Type::Asp));
        deepest->attributes->next = &pool.MakeAttribute(title, longValue);
        trees.push_back(&top);
    }
    ASSERT_GT(pool.ChunksHeld(), 3u);
    pool.ReleaseAsFreed();
    for (Node* tree : trees)
        pool.Delete(*tree);
    EXPECT_EQ(pool.ChunksHeld(), 1u);
}

TEST(AncestorSets, NodesShareTheSetOfWhereTheyStand) {
    using html::TagId;
    html::NodePool pool;
    Node& root = pool.MakeNode(Node::Type::Root);
    Node& body = ChildElement(pool, root, TagId::Body);
    Node& table = ChildElement(pool, body, TagId::Table);
    Node& row = ChildElement(pool, table, TagId::Tr);
    Node& cell = ChildElement(pool, row, TagId::Td);
    Node& text = pool.MakeNode(Node::Type::Text);
    html::AppendChild(pool, cell, text);

    html::AncestorSets& sets = pool.Ancestors();
    // Nodes never placed, and one under the root, lie within nothing.
    EXPECT_EQ(sets.SetOf(Element(pool, TagId::P)).count(), 0u);
    EXPECT_EQ(sets.SetOf(pool.MakeNode(Node::Type::Text, 0, 1)).count(), 0u);
    EXPECT_EQ(sets.SetOf(body).count(), 0u);
    EXPECT_TRUE(sets.IsWithin(table, TagId::Body));
    // What lies outside the table does not count inside it.
    EXPECT_FALSE(sets.IsWithin(row, TagId::Body));
    EXPECT_TRUE(sets.IsWithin(text, TagId::Td) && sets.IsWithin(text, TagId::Tr) && sets.IsWithin(text, TagId::Table));
    EXPECT_FALSE(sets.IsWithin(text, TagId::Body));

    // A second cell stands where the first does, and so does a cell of another row and table.
    Node& second = ChildElement(pool, row, TagId::Td);
    EXPECT_EQ(second.Ancestors(), cell.Ancestors());
    Node& otherTable = Element(pool, TagId::Table);
    html::InsertAfter(pool, table, otherTable);
    Node& otherRow = ChildElement(pool, otherTable, TagId::Tr);
    Node& otherCell = ChildElement(pool, otherRow, TagId::Td);
    EXPECT_EQ(otherCell.Ancestors(), cell.Ancestors());
}

TEST(AncestorSets, ManyPathsGiveTheirOwnSets) {
    using html::TagId;
    html::NodePool pool;
    // Nested tags of every kind, more than the store keeps at hand, each met twice.
    constexpr TagId kKinds[] = {TagId::Div, TagId::Span, TagId::B, TagId::I, TagId::Blockquote, TagId::Center};
    for (int pass = 0; pass < 2; ++pass) {
        Node* parent = &pool.MakeNode(Node::Type::Root);
        for (size_t depth = 0; depth < 200; ++depth) {
            Node& child = Element(pool, kKinds[(depth * 7 + depth / 6) % std::size(kKinds)]);
            html::AppendChild(pool, *parent, child);
            html::TagSet expected = pool.Ancestors().SetOf(*parent);
            if (parent->TagEntry())
                expected[static_cast<size_t>(parent->TagEntry()->id)] = true;
            ASSERT_EQ(pool.Ancestors().SetOf(child), expected) << "depth " << depth;
            parent = &child;
        }
    }
}

}  // namespace
