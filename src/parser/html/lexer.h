#pragma once

#include "parser/html/html_sax.h"
#include "parser/html/lexing/conformance.h"
#include "parser/html/lexing/stream_in.h"
#include "parser/html/node_pool.h"

// Cuts a page into tokens, and owns all that one parse makes: the options, the nodes and their text.
class HtmlLexer {
public:
    HtmlLexer(html::PageSource source, const html::Settings& settings, IKHtmlSax* receiver);
    HtmlLexer(const HtmlLexer&) = delete;

    // For those who read the result.

    const Node& Root() const { return *root_; }

    // UTF-8. The buffer moves as it grows, so during a parse the view lasts only for the event.
    std::string_view TextOf(const Node& node) const {
        return !node.IsTag() && node.start < node.End()
                   ? std::string_view(text_.data() + node.start, node.End() - node.start)
                   : "";
    }

    // For a receiver that has seen enough: nothing more is read or sent, and the parse returns.
    void Stop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

    // True once the parser has moved something without telling the receiver: stray text or an element from a table to
    // the front of it (an element's content is still sent), or text between cells into the cell before it.
    bool HasUnsentContent() const { return hasUnsentContent_; }

    // In token mode: the bytes of the page that the token being sent was made from.
    struct Extent {
        uint64_t begin = 0;
        uint64_t end = 0;
    };
    Extent TokenExtent() const { return tokenExtent_; }

    // For the tree builder and the passes.

    // Null at the end of the input. The caller places the token, pushes it back or drops it.
    Node* NextToken(html::LexerMode mode);
    void PushBackToken(Node& token) { pushedBack_ = &token; }
    const Node* PushedBackToken() const { return pushedBack_; }
    void DropToken(Node& token) { nodes_.Delete(token); }
    // Goes up with each token read from the input.
    uint64_t TokenCount() const { return tokenCount_; }
    uint64_t DecodedBytes() const { return input_.DecodedBytes(); }

    // The content of a script, style or server element, null when it is empty. Its end tag is consumed.
    Node* ReadRawContent(const Node& container);
    // Consumes the element's end tag if that is what comes next.
    void SkipEndTag(const Node& element);
    // The tag of the next start or end tag, which is not taken. Null when other markup, or none, comes next.
    const Tag* PeekTag();
    // Sends every token to the receiver, and builds no tree.
    void SendTokens(html::LexerMode mode);

    // Has the next text start with a space, or no longer.
    void SetInsertSpace(bool insertSpace) { insertSpace_ = insertSpace; }

    // True when white space that came now would part two words.
    bool IsBetweenWords() const { return afterWord_ || insertSpace_; }

    // Without a receiver, as on the document road, these cost no call.
    void DispatchNode(Node& node) {
        if (receiver_ && !stopped_)
            SendNode(node);
    }
    void DispatchCellFinished(const Node& cell) {
        if (receiver_ && !stopped_)
            receiver_->CellFinished(cell);
    }
    bool HasReceiver() const { return receiver_ != nullptr; }
    void NoteUnsentContent() { hasUnsentContent_ = true; }

    Node& ImpliedElement(html::TagId id);
    void RetagNode(Node& node, html::TagId id);
    AttrValue& AppendAttribute(Node& element, std::string_view name, std::string_view value);
    // A node whose text is added to the buffer.
    Node& MakeNodeWithText(Node::Type type, std::string_view text);

    size_t TextSize() const { return text_.size(); }
    // Room for about that much text, taken at once so that the buffer is not copied again and again as it grows. The
    // room is only an estimate: without it the buffer still grows as it must.
    void ReserveText(uint64_t bytes);
    // Frees the end of the buffer, but not what was there at the last PinText.
    void ForgetTextFrom(size_t position);
    void PinText() { pinnedText_ = text_.size(); }

    Node& MutableRoot() { return *root_; }
    html::NodePool& Nodes() { return nodes_; }
    const html::NodePool& Nodes() const { return nodes_; }
    html::Settings& Options() { return settings_; }
    html::Conformance& Conformance() { return conformance_; }

private:
    void SendNode(Node& node);
    Node* ReadText(html::LexerMode mode);
    bool StartsMarkup(html::LexerMode mode);
    bool StartsOtherMarkup(int c);
    Node* ReadMarkup(html::LexerMode mode);
    Node& ReadTagName(Node::Type type);
    Node& ReadStartTag(html::LexerMode mode);
    Node* ReadEndTag();
    bool ConsumeEndTag(std::string_view name);
    bool IsTerminated(std::string_view terminator, size_t ahead = 0);
    bool SkipLineFeed();

    // The text from `start` to the end of the buffer.
    Node& MakeNode(Node::Type type, size_t start) { return nodes_.MakeNode(type, start, text_.size()); }

    // lexing/declarations.cpp. Each gives null for a construct that is dropped.
    Node* ReadDeclaration();
    Node* ReadComment();
    Node* ReadDocType();
    Node* ReadSection();
    Node* ReadInstruction();
    Node* ReadDelimited(Node::Type type, std::string_view terminator);

    // lexing/attribute_list.cpp
    enum class TagEnd { Plain, Empty, EndOfInput };
    TagEnd ReadAttributeList(Node& node);
    html::AttributeName& ReadAttributeName();
    // What an attribute's value was read as. The text lasts until the input is read on.
    struct AttributeValue {
        std::string_view text;
        char delimiter = '"';
        // Even an empty value, when it was written with quotes.
        bool isGiven = false;
    };
    bool ReadPlainAttribute(std::string_view& name, AttributeValue& value);
    bool ReadAttributeValue(const html::AttributeName& name, AttributeValue& value);
    std::string_view ReadQuotedValue(const html::AttributeName& name, char quote);
    std::string_view ReadRestOfQuotedValue(const html::AttributeName& name, char quote);
    bool ReadUnquotedValue(const html::AttributeName& name, std::string_view& value);
    bool ReadRestOfUnquotedValue(const html::AttributeName& name);
    char ReadServerValue();
    void ReadAmpersand(const html::AttributeName& name);

    html::Settings settings_;
    html::StreamIn input_;
    IKHtmlSax* receiver_;
    html::Names names_;
    html::NodePool nodes_;
    html::Conformance conformance_;
    Node* root_;

    std::string text_;
    size_t pinnedText_ = 0;
    // The attribute value being read.
    std::string value_;

    // Those that the rest of the page is known to lack.
    std::vector<std::string_view> missingTerminators_;

    Node* pushedBack_ = nullptr;
    uint64_t tokenCount_ = 0;
    Extent tokenExtent_;
    bool insertSpace_ = false;
    // The text so far ends in a word, and no tag since has ended its line.
    bool afterWord_ = false;
    bool afterTitleStart_ = false;
    bool hasRepeatedAttribute_ = false;
    bool hasUnsentContent_ = false;
    bool stopped_ = false;
};
