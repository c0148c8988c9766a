#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/names/attribute_id.h"
#include "base/names/node_id.h"
#include "parser/html/dictionary/attributes.h"
#include "parser/html/dictionary/name_table.h"
#include "parser/html/dictionary/tags.h"
#include "parser/html/interned_name.h"

// No node lies deeper than this. What a page nests deeper is kept as the content of the deepest element.
inline constexpr int kMaxTreeDepth = 512;

struct Node;

namespace html {
// What a node that was never placed lies within.
inline constexpr TagSet kNoAncestors;
}  // namespace html

namespace html {
class NodePool;
}  // namespace html

// The value of an attribute record: a view of UTF-8 text in twelve bytes rather than sixteen, whose last word also
// holds the record's flags, so that a record takes 32 bytes. A length that its bits cannot hold is kept in the eight
// bytes before the text.
class AttrText {
public:
    static constexpr size_t npos = std::string_view::npos;

    const char* data() const {
        const char* text;
        std::memcpy(&text, address_, sizeof text);
        return text;
    }
    size_t size() const {
        const size_t length = bits_ & kLengthBits;
        return length != kLongLength ? length : LongLength();
    }
    bool empty() const { return (bits_ & kLengthBits) == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }

    std::string_view View() const { return {data(), size()}; }
    operator std::string_view() const { return View(); }

    size_t find(char c, size_t from = 0) const { return View().find(c, from); }
    size_t find(std::string_view text, size_t from = 0) const { return View().find(text, from); }
    std::string_view substr(size_t from, size_t count = npos) const { return View().substr(from, count); }
    bool starts_with(std::string_view prefix) const { return View().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const { return View().ends_with(suffix); }

    friend bool operator==(const AttrText& left, std::string_view right) { return left.View() == right; }

private:
    friend struct AttrValue;
    friend class html::NodePool;

    static constexpr uint32_t kLengthBits = (1 << 20) - 1;
    // A length of this or more is kept before the text.
    static constexpr uint32_t kLongLength = kLengthBits;
    static constexpr int kRoomShift = 20;
    static constexpr uint32_t kRoomBits = 0xFFu << kRoomShift;
    static constexpr int kDelimiterShift = 28;
    static constexpr uint32_t kDelimiterBits = 3u << kDelimiterShift;
    static constexpr uint32_t kHasValue = 1u << 30;
    static constexpr uint32_t kServerBlock = 1u << 31;

    size_t LongLength() const {
        uint64_t length;
        std::memcpy(&length, data() - sizeof length, sizeof length);
        return static_cast<size_t>(length);
    }
    // For a long text, the eight bytes before `text` must hold its length.
    void Set(const char* text, size_t length) {
        std::memcpy(address_, &text, sizeof text);
        bits_ = (bits_ & ~kLengthBits) | static_cast<uint32_t>(std::min<size_t>(length, kLongLength));
    }
    void SetFlag(uint32_t flag, uint32_t value) { bits_ = (bits_ & ~flag) | value; }
    // With these flags, and no others.
    void Reset(const char* text, size_t length, uint32_t flags) {
        std::memcpy(address_, &text, sizeof text);
        bits_ = static_cast<uint32_t>(std::min<size_t>(length, kLongLength)) | flags;
    }

    // The address in two halves, so that the text needs no more than a word's alignment and the record's id can follow.
    uint32_t address_[2] = {};
    uint32_t bits_ = 0;
};

// An attribute of a parser node. Texts are UTF-8.
struct AttrValue {
    // In lower case; empty for a server-side block. Lasts as long as the lexer.
    InternedName<html::AttributeName> name;
    AttrValue* next = nullptr;
    // Empty for an attribute without a value. Lasts as long as the node.
    AttrText value;
    // GetAttributeId(name).
    Attr id = Attr::None;

    // Null for a name that HTML does not have, and for a server-side block.
    const html::Attribute* Attribute() const { return name.Info() ? name.Info()->attribute : nullptr; }

    // The quote to write the value with, or 0.
    char Delimiter() const {
        return kDelimiters[(value.bits_ & AttrText::kDelimiterBits) >> AttrText::kDelimiterShift];
    }
    // One of those of Delimiter().
    void SetDelimiter(char quote) { value.SetFlag(AttrText::kDelimiterBits, DelimiterBits(quote)); }
    bool HasValue() const { return (value.bits_ & AttrText::kHasValue) != 0; }
    // The record stands for the ASP or PHP block between the attributes, which NodePool::ServerBlockOf gives.
    bool IsServerBlock() const { return (value.bits_ & AttrText::kServerBlock) != 0; }
    // The bytes right after the record that are its own, for a value that was read with it: the value is kept there
    // while it fits, so that most records and their values are one block.
    size_t ValueRoom() const { return (value.bits_ & AttrText::kRoomBits) >> AttrText::kRoomShift; }

private:
    friend class html::NodePool;

    // By their code in the value's bits; a new record has the first.
    static constexpr char kDelimiters[3] = {'"', '\'', '\0'};
    static constexpr uint32_t DelimiterBits(char quote) {
        const uint32_t code = (quote == kDelimiters[1] ? 1 : 0) | (quote == kDelimiters[2] ? 2 : 0);
        return code << AttrText::kDelimiterShift;
    }
};

static_assert(sizeof(AttrValue) == 32, "an attribute record is four words");

// A token, or a node of the repaired tree. Its memory is the lexer's.
struct Node {
    enum class Type : uint8_t {
        Root,
        DocType,
        // Its text keeps the closing "--".
        Comment,
        ProcessingInstruction,
        Text,
        StartTag,
        // In a tree: the end tag of an unknown element that was not open.
        EndTag,
        // An element written "<x/>".
        StartEndTag,
        CData,
        // A marked section, "<![...]>".
        Section,
        Asp,
        Jste,
        Php,
        XmlDeclaration,
    };

    bool IsText() const { return type == Type::Text; }
    bool IsEndTag() const { return type == Type::EndTag; }
    bool IsElement() const { return type == Type::StartTag || type == Type::StartEndTag; }
    // A start, end or start-end tag, which has no text of its own.
    bool IsTag() const { return static_cast<unsigned>(type) - static_cast<unsigned>(Type::StartTag) <= 2; }

    // Null for a node that is no tag, and for a name whose tag is dropped wherever it stands.
    const Tag* TagEntry() const { return name.Info()->tag; }
    bool Is(html::TagId wanted) const { return name.Info()->tagId == wanted; }
    bool IsStartOf(html::TagId wanted) const { return IsElement() && Is(wanted); }
    bool IsEndOf(html::TagId wanted) const { return IsEndTag() && Is(wanted); }
    // True when the tag has any of the bits.
    bool Has(html::ContentModel bits) const { return (name.Info()->model & bits) != 0; }

    // True for an element that is newer than the dictionary, such as mark or time, as against Office's own.
    bool IsUnknownHtml() const {
        return Is(html::TagId::CatchAll) && id != RFNodeID::Xml && name.find(':') == name.npos;
    }
    // True when the words before, in and after the element are one run of text.
    bool FlowsWithText() const { return (Has(html::model::kInline) && !Has(html::model::kField)) || IsUnknownHtml(); }

    // The first record of that name, or null.
    AttrValue* AttributeNamed(std::string_view lowerCaseName) const {
        AttrValue* record = attributes;
        while (record && record->name != lowerCaseName)
            record = record->next;
        return record;
    }

    // Empty when there is no such record.
    std::string_view ValueOf(std::string_view lowerCaseName) const {
        const AttrValue* record = AttributeNamed(lowerCaseName);
        return record ? record->value.View() : "";
    }

    // The first child element with the tag, or null.
    Node* FindChild(html::TagId wanted) const {
        Node* child = firstChild;
        while (child && !child->IsStartOf(wanted))
            child = child->next;
        return child;
    }

    // The node's text is [start, End()) of the lexer's buffer: see HtmlLexer::TextOf. Tags have none, and keep the set
    // of tags around them in the same word: the tags around it, which say where it was placed last, by their number in
    // the node pool's AncestorSets (0 for none). A page has few sets of ancestors, so each is kept once.
    uint32_t start = 0;
    // Of a node that is no tag.
    uint32_t End() const { return endOrAncestors_; }
    void SetEnd(uint32_t end) { endOrAncestors_ = end; }
    // Of a tag.
    uint32_t Ancestors() const { return endOrAncestors_; }
    void SetAncestors(uint32_t ancestors) { endOrAncestors_ = ancestors; }

private:
    // One word for both, so that whichever was written last is what is read.
    uint32_t endOrAncestors_ = 0;

public:
    // Of a tag, in lower case; empty for other nodes, whose entry is kNoElementName. Its entry holds the tag, and lasts
    // as long as the lexer.
    InternedName<html::ElementName> name{html::kNoElementName};
    // In the reverse of the page's order, then those that the parser added. No name occurs twice.
    AttrValue* attributes = nullptr;

    Node* parent = nullptr;
    Node* next = nullptr;
    Node* previous = nullptr;
    Node* firstChild = nullptr;
    Node* lastChild = nullptr;

    Type type = Type::Root;
    // The id of the tag that the element had before the tree builder gave it another; Count when it had none. Only
    // one tag has each id in a parse, so the id tells the tag.
    html::TagId formerTag = html::TagId::Count;
    // Where the node was placed last: the root has depth 0 and html 1.
    uint16_t depth : 10 = 0;
    // The element's own end tag was met.
    bool closed : 1 = false;
    // The tree builder made the element: it was inferred, opened again or given another tag.
    bool implicit : 1 = false;
    // A line feed followed the comment.
    bool lineBreak : 1 = false;
    // The text begins with a space that was trimmed off the end of the inline element before it.
    bool hasOwedSpace : 1 = false;
    // Two kinds of span that Office writes: around spaces that are part of a value (mso-spacerun), and around markup
    // that is only there for browsers, such as the table that positions a drawing (mso-ignore).
    bool isSpaceRun : 1 = false;
    bool isIgnoredSpan : 1 = false;

    // GetElementId(name), or else GetQualifiedElementId(name).
    RFNodeID id = RFNodeID::None;
};

static_assert(kMaxTreeDepth < 1 << 10, "Node::depth has ten bits");
static_assert(sizeof(Node) == 72, "a node is nine words");
