#include "parser/html/lexer.h"

#include "parser/decode/unicode.h"
#include "parser/html/lexing/char_refs.h"
#include "parser/html/lexing/tag_checker.h"

using namespace html;

namespace {

constexpr ByteSet kPlainText = ByteSet::AllBut("<& \n");
constexpr ByteSet kUpToMarkup = ByteSet::AllBut("<");
constexpr ByteSet kUpToTagEnd = ByteSet::AllBut(">");
constexpr ByteSet kAfterRawEndTagName = ByteSet::Of("> \n/");

bool WantsContent(const Node& node) {
    return node.type == Node::Type::StartTag && !node.Has(model::kEmpty);
}

bool AllowedInPre(const Node& node) {
    return node.Is(TagId::P) || (node.Has(model::kInline | model::kUserDefined) && !node.Is(TagId::Param));
}

// Asked of every tag that follows a word, such as each end of a cell, so it costs no call.
[[gnu::always_inline]] inline bool StandsAmongWords(const Node& tag) {
    return !tag.TagEntry() || (tag.FlowsWithText() && !tag.Is(TagId::Br));
}

bool IsJavaScript(const Node& container) {
    const auto namesIt = [&container](std::string_view attribute) {
        return FindNoCase(container.ValueOf(attribute), "javascript") != std::string_view::npos;
    };
    return !container.attributes || namesIt("language") || namesIt("type");
}

void ClassifySpan(Node& span) {
    const AttrValue* style = span.AttributeNamed("style");
    const auto styleHas = [style](std::string_view property) {
        return style && FindNoCase(style->value, property) != std::string_view::npos;
    };
    span.isSpaceRun = styleHas("mso-spacerun");
    span.isIgnoredSpan = styleHas("mso-ignore") || span.AttributeNamed("mso-ignore");
}

void AssignTag(Node& node, const ElementName& name) {
    node.name = InternedName(name);
    node.id = name.id;
}

}  // namespace

HtmlLexer::HtmlLexer(PageSource source, const Settings& settings, IKHtmlSax* receiver)
    : settings_(settings), input_(source, settings), receiver_(receiver), root_(&nodes_.MakeNode(Node::Type::Root)) {
    if (settings_.word2000)
        names_.AddRuntimeTag(RuntimeTagKind::Inline, "o:p");
    if (receiver_)
        receiver_->SetLexer(*this);
}

// The input stands at a '<'. Every token that is not text asks this, so the common answers take no call.
[[gnu::always_inline]] inline bool HtmlLexer::StartsMarkup(LexerMode mode) {
    const int c = input_.Peek(1);
    if (c == '/')
        return IsAsciiLetter(input_.Peek(2));
    if (mode == LexerMode::NoMarkup)
        return false;
    // The first text of a title runs up to an end tag, start tags included.
    if (IsAsciiLetter(c))
        return !(afterTitleStart_ && mode == LexerMode::Mixed);
    return StartsOtherMarkup(c);
}

bool HtmlLexer::StartsOtherMarkup(int c) {
    // Without its end, what looks like a server-side block is text, as in a column headed "<%".
    if (c == '%' || c == '#')
        return IsTerminated(c == '%' ? "%>" : "#>", 2);
    return c == '!' || c == '?';
}

Node* HtmlLexer::NextToken(LexerMode mode) {
    if (stopped_)
        return nullptr;
    if (pushedBack_)
        return std::exchange(pushedBack_, nullptr);
    ++tokenCount_;
    // In a block, white space between tokens is no text, and an owed space is not written.
    if (mode == LexerMode::Block) {
        insertSpace_ = false;
        input_.TakeRun(kWhite);
    }
    // Most tokens start right at their markup, where no text, not even an owed space, can come first.
    const bool standsAtMarkup = !insertSpace_ && input_.Peek() == '<' && StartsMarkup(mode);
    Node* token = standsAtMarkup ? nullptr : ReadText(mode);
    while (!token && input_.Peek() != StreamIn::kEnd) {
        token = ReadMarkup(mode);
        if (!token)
            token = ReadText(mode);
    }
    afterTitleStart_ = token && token->type == Node::Type::StartTag && token->Is(TagId::Title);
    return token;
}

// Null when markup or the end of the input comes before any text.
Node* HtmlLexer::ReadText(LexerMode mode) {
    const size_t start = text_.size();
    const bool keepsWhite = mode == LexerMode::Pre || mode == LexerMode::NoMarkup;
    const bool hasOwedSpace = std::exchange(insertSpace_, false) && mode != LexerMode::Block;
    if (mode == LexerMode::Block)
        input_.TakeRun(kWhite);
    else if (hasOwedSpace)
        text_ += ' ';

    for (bool wasWhite = hasOwedSpace;;) {
        const int c = input_.Peek();
        if (c == '<' && StartsMarkup(mode))
            break;
        if (c == StreamIn::kEnd) {
            if (text_.size() > start && text_.back() == ' ')
                text_.pop_back();
            break;
        }
        const bool isWhite = kWhite.Has(c);
        if (kPlainText.Has(c))
            text_ += input_.TakeRun(kPlainText);
        else if (c == '&' && mode != LexerMode::NoMarkup)
            ReadCharRef(input_, keepsWhite ? CharRefPlace::PreformattedText : CharRefPlace::Text, settings_, text_);
        else if (!isWhite || keepsWhite)
            text_ += static_cast<char>(input_.NextChar());
        else if (input_.TakeRun(kWhite); !wasWhite)
            text_ += ' ';
        wasWhite = isWhite;
    }
    if (text_.size() == start)
        return nullptr;
    afterWord_ = !kWhite.Has(static_cast<unsigned char>(text_.back()));
    Node& text = MakeNode(Node::Type::Text, start);
    text.hasOwedSpace = hasOwedSpace;
    return &text;
}

// True when the terminator, which must be a literal, still comes. The page is searched in vain at most once for each.
bool HtmlLexer::IsTerminated(std::string_view terminator, size_t ahead) {
    if (std::ranges::find(missingTerminators_, terminator) != missingTerminators_.end())
        return false;
    if (input_.Find(terminator, ahead) != std::string_view::npos)
        return true;
    missingTerminators_.push_back(terminator);
    return false;
}

// A line feed right after markup only lays out the page's source, unless it is what parts two words.
bool HtmlLexer::SkipLineFeed() {
    return !afterWord_ && input_.Consume('\n');
}

const Tag* HtmlLexer::PeekTag() {
    size_t nameStart = input_.Find("<");
    if (nameStart == std::string_view::npos)
        return nullptr;
    nameStart += input_.Peek(nameStart + 1) == '/' ? 2 : 1;
    size_t nameEnd = nameStart;
    while (kNameCharacters.Has(input_.Peek(nameEnd)))
        ++nameEnd;
    return nameEnd > nameStart ? LookupTag(ToLowerAscii(input_.PeekText(nameEnd).substr(nameStart))) : nullptr;
}

// Every tag is read through this, so it and the readers of a tag's name, start and end are written into NextToken.
[[gnu::always_inline]] inline Node* HtmlLexer::ReadMarkup(LexerMode mode) {
    input_.Skip();
    if (IsAsciiLetter(input_.Peek()))
        return &ReadStartTag(mode);
    switch (input_.NextChar()) {
    case '/':
        return ReadEndTag();
    case '!':
        return ReadDeclaration();
    case '?':
        return ReadInstruction();
    case '%':
        return ReadDelimited(Node::Type::Asp, "%>");
    default:
        return ReadDelimited(Node::Type::Jste, "#>");
    }
}

static_assert(StreamIn::kReadAhead >= sizeof(uint64_t), "a name that the input gives is read a word at a time");

[[gnu::always_inline]] inline Node& HtmlLexer::ReadTagName(Node::Type type) {
    Node& node = MakeNode(type, text_.size());
    const std::string_view name = input_.TakeRun(kNameCharacters);
    if (settings_.inputXml) [[unlikely]] {
        AssignTag(node, names_.xmlElements.Find(name, true));
    } else {
        AssignTag(node, names_.elements.FindRead(name));
    }
    afterWord_ = afterWord_ && StandsAmongWords(node);
    return node;
}

[[gnu::always_inline]] inline Node& HtmlLexer::ReadStartTag(LexerMode mode) {
    Node& node = ReadTagName(Node::Type::StartTag);
    if (!input_.Consume('>')) {
        // Whatever ends the name counts as white space.
        if (input_.Peek() != '/') {
            input_.NextChar();
            while (unicode::IsUtf8Continuation(static_cast<unsigned char>(input_.Peek())))
                input_.Skip();
        }
        if (ReadAttributeList(node) == TagEnd::Empty)
            node.type = Node::Type::StartEndTag;
    }
    if (input_.Peek() == '\n' && (mode != LexerMode::Pre || AllowedInPre(node)) &&
        (WantsContent(node) || node.Is(TagId::Br))) {
        SkipLineFeed();
    }
    const bool hasRepeatedAttribute = std::exchange(hasRepeatedAttribute_, false);
    if (node.TagEntry() && !settings_.inputXml) {
        VetTag(*this, node);
        if (hasRepeatedAttribute)
            MergeRepeatedAttributes(*this, node);
        if (node.Is(TagId::Span))
            ClassifySpan(node);
    }
    return node;
}

[[gnu::always_inline]] inline Node* HtmlLexer::ReadEndTag() {
    Node& node = ReadTagName(Node::Type::EndTag);
    input_.TakeRun(kUpToTagEnd);
    if (input_.Consume('>'))
        return &node;
    DropToken(node);
    return nullptr;
}

// Takes the end tag of that name, if the input stands at one.
bool HtmlLexer::ConsumeEndTag(std::string_view name) {
    if (input_.PeekText(2) != "</")
        return false;
    size_t nameStart = 2;
    while (kWhite.Has(input_.Peek(nameStart)))
        ++nameStart;
    const size_t nameEnd = nameStart + name.size();
    if (!EqualsNoCase(input_.PeekText(nameEnd).substr(nameStart), name) ||
        !kAfterRawEndTagName.Has(input_.Peek(nameEnd))) {
        return false;
    }
    input_.TakeRun(kUpToTagEnd);
    input_.Consume('>');
    return true;
}

void HtmlLexer::SkipEndTag(const Node& element) {
    if (!pushedBack_)
        ConsumeEndTag(element.name);
}

Node* HtmlLexer::ReadRawContent(const Node& container) {
    const size_t start = text_.size();
    const bool escapesEndTags = IsJavaScript(container);
    while (!stopped_) {
        text_ += input_.TakeRun(kUpToMarkup);
        if (ConsumeEndTag(container.name) || !input_.Consume('<'))
            break;
        text_ += escapesEndTags && input_.Peek() == '/' ? "<\\" : "<";
    }
    return text_.size() > start ? &MakeNode(Node::Type::Text, start) : nullptr;
}

void HtmlLexer::SendTokens(LexerMode mode) {
    input_.TrackOffsets();
    tokenExtent_.end = input_.SourceOffset();
    while (Node* token = NextToken(mode)) {
        tokenExtent_ = {tokenExtent_.end, input_.SourceOffset()};
        DispatchNode(*token);
        DropToken(*token);
        text_.clear();
    }
}

void HtmlLexer::SendNode(Node& node) {
    switch (node.type) {
    case Node::Type::Text:
        // The receiver had an owed space with the text that it was later trimmed from.
        node.start += node.hasOwedSpace;
        if (node.start < node.End())
            receiver_->Text(&node);
        node.start -= node.hasOwedSpace;
        break;
    case Node::Type::StartTag:
        receiver_->StartElement(node);
        break;
    case Node::Type::EndTag:
        receiver_->EndElement(node);
        break;
    case Node::Type::StartEndTag:
        receiver_->StartElement(node);
        if (!stopped_)
            receiver_->Text(nullptr);
        if (node.parent && node.Has(model::kRow))
            DispatchCellFinished(node);
        if (!stopped_)
            receiver_->EndElement(node);
        break;
    case Node::Type::Comment:
        receiver_->Comment(node);
        break;
    case Node::Type::CData:
        receiver_->CData(node);
        break;
    case Node::Type::Section:
        receiver_->Section(node);
        break;
    default:
        break;
    }
}

Node& HtmlLexer::ImpliedElement(TagId id) {
    Node& element = MakeNode(Node::Type::StartTag, text_.size());
    RetagNode(element, id);
    return element;
}

void HtmlLexer::RetagNode(Node& node, TagId id) {
    // A node that was no tag kept the end of its text where a tag keeps its ancestors.
    if (!node.IsTag())
        node.SetAncestors(AncestorSets::kNone);
    node.formerTag = node.TagEntry() ? node.TagEntry()->id : TagId::Count;
    AssignTag(node, names_.elements.Find(TagOf(id).name));
    node.type = Node::Type::StartTag;
    node.implicit = true;
}

AttrValue& HtmlLexer::AppendAttribute(Node& element, std::string_view name, std::string_view value) {
    AttrValue** link = &element.attributes;
    while (*link)
        link = &(*link)->next;
    *link = &nodes_.MakeAttribute(names_.attributes.Find(name));
    nodes_.SetValue(**link, value);
    return **link;
}

Node& HtmlLexer::MakeNodeWithText(Node::Type type, std::string_view text) {
    text_ += text;
    return MakeNode(type, text_.size() - text.size());
}

void HtmlLexer::ReserveText(uint64_t bytes) {
    // Positions in the buffer have 32 bits.
    constexpr uint64_t kMostRoom = uint64_t{1} << 30;
    try {
        text_.reserve(static_cast<size_t>(std::min(bytes, kMostRoom)));
    } catch (const std::bad_alloc&) {
    }
}

void HtmlLexer::ForgetTextFrom(size_t position) {
    text_.resize(std::min(text_.size(), std::max(position, pinnedText_)));
}
