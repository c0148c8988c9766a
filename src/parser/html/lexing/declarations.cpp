// The lexer's part for markup that is not a tag: comments, document types, sections and instructions.

#include "parser/html/dictionary/doc_types.h"
#include "parser/html/lexer.h"

using namespace html;

namespace {

constexpr std::string_view kCDataStart = "[CDATA[";
constexpr ByteSet kWord = ByteSet::AllBut("> \n");
constexpr ByteSet kUpToEnd = ByteSet::AllBut(">");

// Rewrites the keyword in upper case if it stands at that place.
bool MatchKeyword(std::string& text, size_t position, std::string_view keyword) {
    // The position must not lie past the end of the text, where substr throws. DeclaredVersion
    // matches "html " at its start first, so the place after that is there.
    if (!StartsWithNoCase(std::string_view(text).substr(position), keyword))
        return false;
    // As many bytes go out as come in, so offsets into the text stay good.
    text.replace(position, keyword.size(), keyword);
    return true;
}

// The declaration's content is the end of `text`, from `start`.
HtmlVersions DeclaredVersion(std::string& text, size_t start, Conformance& conformance) {
    constexpr std::string_view kRoot = "html ";
    // A document type of just "html" has no space after the name, so it is of unknown version but
    // not marked as bad.
    if (!StartsWithNoCase(std::string_view(text).substr(start), kRoot) ||
        MatchKeyword(text, start + kRoot.size(), "SYSTEM ")) {
        return version::kUnknown;
    }
    if (!MatchKeyword(text, start + kRoot.size(), "PUBLIC "))
        conformance.hasBadDocType = true;
    const size_t quote = text.find('"', start);
    return quote == text.npos ? version::kUnknown : VersionOfPublicId(std::string_view(text).substr(quote + 1));
}

}  // namespace

// The input stands after "<!".
Node* HtmlLexer::ReadDeclaration() {
    if (input_.Consume("--"))
        return ReadComment();
    // A CDATA section or a PHP block that is never closed ends at the next '>', like any other such construct.
    if (input_.PeekText(kCDataStart.size()) == kCDataStart && IsTerminated("]]>") && input_.Consume(kCDataStart))
        return ReadDelimited(Node::Type::CData, "]]>");
    if (input_.Consume('['))
        return ReadSection();
    // Only the first letter is looked at; ReadDocType then skips the whole word, whatever it is.
    if (LowerAscii(input_.Peek()) == 'd')
        return ReadDocType();
    input_.TakeRun(kUpToEnd);
    input_.Consume('>');
    return nullptr;
}

Node* HtmlLexer::ReadComment() {
    const size_t start = text_.size();
    // In "<!-->" and "<!--->" the opening dashes also close.
    const bool isClosed = input_.Consume('>') || input_.Consume("->") || input_.TakeUntil("-->", text_);
    if (settings_.fixBadComments) {
        // A dash with another after it becomes '=', so "a---b" turns into "a==-b".
        for (size_t dashes = start; (dashes = text_.find("--", dashes)) != text_.npos;)
            text_[dashes] = '=';
    }
    // Added after the rewriting, which would otherwise change these dashes too.
    if (isClosed)
        text_ += "--";
    Node& comment = MakeNode(Node::Type::Comment, start);
    comment.lineBreak = SkipLineFeed();
    return &comment;
}

Node* HtmlLexer::ReadDocType() {
    input_.TakeRun(kWord);
    input_.TakeRun(kWhite);
    const size_t start = text_.size();
    bool inSubset = false;
    // Between '[' and ']' a '>' belongs to the declarations inside and does not end the document
    // type.
    for (int c = input_.NextChar(); c != '>' || inSubset; c = input_.NextChar()) {
        if (c == StreamIn::kEnd) {
            text_.resize(start);
            return nullptr;
        }
        if (c == '[' || c == ']')
            inSubset = c == '[';
        // One space for each run of white space lets DeclaredVersion match "html " and "PUBLIC "
        // across line breaks.
        if (kWhite.Has(c)) {
            input_.TakeRun(kWhite);
            c = ' ';
        }
        text_ += static_cast<char>(c);
    }
    conformance_.declaredVersion = DeclaredVersion(text_, start, conformance_);
    return &MakeNode(Node::Type::DocType, start);
}

Node* HtmlLexer::ReadSection() {
    Node* section = ReadDelimited(Node::Type::Section, ">");
    // In "[if IE]" the last bracket is only cut off the node; its byte stays in the text.
    if (section && TextOf(*section).ends_with(']'))
        section->SetEnd(section->End() - 1);
    return section;
}

// The input stands after "<?".
Node* HtmlLexer::ReadInstruction() {
    if (input_.PeekText(3) == "php" && IsTerminated("?>"))
        return ReadDelimited(Node::Type::Php, "?>");
    if (!input_.Consume("xml")) {
        Node* instruction = ReadDelimited(Node::Type::ProcessingInstruction, settings_.assumeXmlProcins ? "?>" : ">");
        // The terminator took the '?' with it. Putting it back makes "foo?" the content of an
        // instruction foo, just as when only '>' ends it.
        if (instruction && settings_.assumeXmlProcins) {
            text_ += '?';
            instruction->SetEnd(instruction->End() + 1);
        }
        return instruction;
    }
    Node& declaration = MakeNode(Node::Type::XmlDeclaration, text_.size());
    const TagEnd end = ReadAttributeList(declaration);
    // ReadAttributeList raises this flag but does not lower it, so a repeat in the declaration
    // would be taken for one in a later tag.
    hasRepeatedAttribute_ = false;
    if (end == TagEnd::EndOfInput) {
        DropToken(declaration);
        return nullptr;
    }
    for (AttrValue* record = declaration.attributes; record; record = record->next) {
        if (record->HasValue())
            nodes_.SetValue(*record, ToLowerAscii(record->value));
    }
    return &declaration;
}

Node* HtmlLexer::ReadDelimited(Node::Type type, std::string_view terminator) {
    const size_t start = text_.size();
    if (input_.TakeUntil(terminator, text_))
        return &MakeNode(type, start);
    // By now the rest of the input has been taken as well. A caller that wants another reading of
    // an unclosed construct must ask IsTerminated first.
    text_.resize(start);
    return nullptr;
}
