#pragma once

#include "parser/html/tree/inline_stack.h"
#include "parser/html/tree/links.h"
#include "parser/html/tree/trimming.h"

namespace html {

// Builds the repaired tree under the lexer's root, and sends each node to the lexer's receiver as it is placed.
//
// Each element's content is read by the reader that its tag names. A reader places the tokens that its element may
// hold, infers missing elements, moves misplaced ones, and pushes back a token that belongs to an ancestor, which ends
// the element. A reader may delete its element, so nobody touches an element after reading its content.
class TreeBuilder {
public:
    explicit TreeBuilder(HtmlLexer& lexer) : lexer_(lexer), inlines_(lexer) {}

    void BuildTree();

    // The tags of the elements whose content has been read.
    const TagSet& TagsRead() const { return tagsRead_; }

private:
    // The deepest element keeps room for a script and its text. Elements that hold text stop a table's height earlier
    // than the others, so that the deepest is a cell or the like rather than a row.
    static constexpr int kDeepestElement = kMaxTreeDepth - 2;
    static constexpr int kDeepestTextElement = kDeepestElement - 4;

    // What a reader does after a token.
    enum class Step { Continue, End };

    // Where a body or a block is in its run of text.
    struct Flow {
        LexerMode mode = LexerMode::Block;
        // Inline elements that a block has cut off are opened again at the next text or inline element.
        bool checksStack = true;
    };

    struct Frames {
        Node* frameset = nullptr;
        Node* noframes = nullptr;
    };

    // Gives a variable another value until the end of the scope.
    template <class T>
    class Scoped {
    public:
        Scoped(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, value)) {}
        Scoped(const Scoped&) = delete;
        ~Scoped() { variable_ = saved_; }

    private:
        T& variable_;
        T saved_;
    };

    // tree_builder.cpp: what the readers share.
    Node* NextToken(LexerMode mode) {
        return inlines_.IsReopening() ? NextTokenWhileReopening(mode) : lexer_.NextToken(mode);
    }
    Node* NextTokenWhileReopening(LexerMode mode);
    // Null at the end of the input, and at a tag with which a table goes on after the element.
    Node* NextTokenIn(const Node& element, LexerMode mode) {
        return openTables_ > 0 ? NextTokenInTable(element, mode) : NextToken(mode);
    }
    void ReadContent(Node& element, LexerMode mode);
    void RunReader(Node& element, LexerMode mode);
    bool IsTooDeep(const Node& element) const;
    Node* ReadFlattened(Node& element);
    void PlaceFlattened(Node& element, Node& token, bool followsBlock);

    void Place(Node& parent, Node& node);
    Step PlaceAndRead(Node& parent, Node& node, LexerMode mode = LexerMode::Block);
    // Comments, sections, instructions and server-side blocks may stand anywhere. False for any other token. Every
    // token is asked this, so the answer for the others takes no call.
    bool PlaceOtherNode(Node& parent, Node& token) {
        const bool isOther = !token.IsText() && token.name.empty() && token.type != Node::Type::DocType;
        if (isOther)
            PlaceAnywhere(parent, token);
        return isOther;
    }
    void PlaceAnywhere(Node& parent, Node& token);
    Step ReadInferred(Node& parent, Node& inferred, Node& token);
    Step ReadInferred(Node& parent, TagId id, Node& token);
    Step ReadInferredContainer(Node& parent, TagId id, Node& token);
    Step SendToHead(Node& token);
    Step PutBeforeHtml(Node& docType);
    void MakeLineBreak(Node& token);
    Node& BreakForParagraphEnd(Node& parent, Node& endTag);

    Step Drop(Node& token);
    Step PushBack(Node& token);
    void Close(Node& element, Node& endTag);
    void ReleaseDispatchedNode(Node& node);

    static bool Closes(const Node& token, const Node& element);
    bool EndsAncestor(const Node& token, const Node& element) const;
    // See AncestorSets::IsWithin.
    bool IsWithin(const Node& node, TagId tag) const { return lexer_.Nodes().Ancestors().IsWithin(node, tag); }
    bool IsOrIsWithin(const Node& element, TagId tag) const { return element.Is(tag) || IsWithin(element, tag); }
    bool EndsEnclosingBlock(const Node& token, const Node& element) const;
    static bool HasNoTag(const Node& token) { return !token.TagEntry() && !token.IsText(); }

    // document_readers.cpp
    void ReadHtml(Node& html);
    Node* FindHeadTag(Node& html);
    Step ReadHtmlToken(Node& html, Node& token, Frames& frames);
    Step ReadTokenAfterFrameset(Node& html, Node& token, Frames& frames);
    void ReadHead(Node& head);
    Step ReadHeadToken(Node& head, Node& token);
    void ReadTitle(Node& title);
    void ReadRawText(Node& element);
    void ReadEmpty(Node& element);
    void ReadFrameSet(Node& frameset);
    void ReadNoFrames(Node& noframes);

    // body_reader.cpp
    void ReadBody(Node& body);
    void MoveObjectsToBody(Node& body);
    void RestartAtHead(Node& body, Node& headTag);
    Step ReadBodyToken(Node& body, Node& token, Flow& flow);
    Step ReadPageEndTag(Node& body, Node& endTag, Flow& flow);
    Step ReadBodyText(Node& body, Node& text, Flow& flow);
    Step ReadBodyElement(Node& body, Node& element, Flow& flow);
    Step ReadMisplacedInBody(Node& body, Node& element);

    // block_reader.cpp
    void ReadBlock(Node& element);
    Node* ReadBlockContent(Node& element);
    Step ReadBlockToken(Node& element, Node& token, Flow& flow);
    Step ReadBlockEndTag(Node& element, Node& endTag, Flow& flow);
    Step ReadBlockText(Node& element, Node& text, Flow& flow);
    Step ReadBlockElement(Node& element, Node& child, Flow& flow);
    Step ReadMisplacedInCell(Node& cell, Node& child);
    Step ReadMisplacedInBlock(Node& element, Node& child);
    Step AcceptInBlock(Node& element, Node& child, Flow& flow);
    Step ReadUnknownElement(Node& parent, Node& unknown, Flow& flow);
    void ReadPre(Node& pre);

    // inline_reader.cpp. A heading or a dt can be split in two, after which `element` is the second half.
    void ReadInline(Node& first, LexerMode mode);
    Step ReadInlineToken(Node*& element, Node& token, LexerMode mode);
    Step ReadInlineEndTag(Node& element, Node& endTag);
    Step ReadInlineElement(Node*& element, Node& child, LexerMode mode);
    Step ReadAnchorInAnchor(Node& element, Node& anchor);
    Step PlaceInline(Node& element, Node& child, LexerMode mode);
    Step SplitHeading(Node*& heading, Node& block);
    Step SplitAtRule(Node*& element, Node& rule);

    // list_readers.cpp
    void ReadList(Node& list, LexerMode mode);
    Step ReadListToken(Node& list, Node& token);
    void ReadDefList(Node& first);
    Step ReadDefListToken(Node*& list, Node& token);
    void ReadSelect(Node& element);
    void ReadTextOnly(Node& field);

    // table_readers.cpp
    Node* NextTokenInTable(const Node& element, LexerMode mode);
    bool IsStrayInTable(const Node& token, const Node& element);
    bool ReturnsToTable(const Node& token, const Node& element) const;
    void ReadTable(Node& table);
    Step ReadTableToken(Node& table, Node& token);
    void ReadRowGroup(Node& group);
    Step ReadRowGroupToken(Node& group, Node& token);
    void ReadColGroup(Node& group);
    void ReadRow(Node& row);
    Step ReadRowToken(Node& row, Node& token);
    Step ReadCell(Node& row, Node& cell);
    Step PutBeforeTable(Node& element, Node& node);

    // Hands each token to `readToken` until that ends the element or the element's own end tag comes, which it gives.
    // Comments and their like are placed on the way.
    template <class ReadToken>
    Node* ReadChildren(Node& element, LexerMode mode, ReadToken readToken) {
        while (Node* token = NextTokenIn(element, mode)) {
            if (Closes(*token, element))
                return token;
            if (!PlaceOtherNode(element, *token) && readToken(*token) == Step::End)
                break;
        }
        return nullptr;
    }

    HtmlLexer& lexer_;
    InlineStack inlines_;
    Node* html_ = nullptr;
    Node* head_ = nullptr;
    TagSet tagsRead_;
    // How many readers are running. Elements that were moved lie higher in the tree than this.
    int readerDepth_ = 0;
    int openTables_ = 0;
    // An inferred list, table or form is collecting the tokens that caused it; a block ends that.
    bool noBlocks_ = false;
    // The content being read has been moved to the front of its table.
    bool outsideTable_ = false;
    bool inIsland_ = false;
};

}  // namespace html
