#pragma once

#include "base/text/text.h"

namespace CompactXml {

// Receives names as they are written, prefix included, and texts with their references replaced.
class ISaxAccepter {
public:
    virtual void StartDocument() = 0;
    virtual void EndDocument() = 0;
    virtual void StartElement(WStringView name) = 0;
    virtual void EndElement(WStringView name) = 0;
    virtual void AttributeName(WStringView name) = 0;
    virtual void AttributeValue(WStringView value) = 0;
    virtual void Characters(WStringView text) = 0;
    // White space after a tag, which is no part of the text that follows.
    virtual void SkippedWhitespace(char16_t /*unit*/) {}

protected:
    ~ISaxAccepter() = default;
};

// What the lexer is reading. It throws its state when it meets something that the state does not allow.
enum class LexicalState {
    NotBegun,
    Content,
    AfterOpenBracket,
    Instruction,
    InstructionEnd,
    ElementName,
    InsideStartTag,
    EmptyElementEnd,
    BeforeEndTagName,
    EndTagName,
    AfterEndTagName,
    AttributeName,
    AfterAttributeName,
    BeforeValue,
    SingleQuotedValue,
    DoubleQuotedValue,
    UnquotedValue,
    Marker,
    MarkerEnd,
    Text,
    Reference,
};

// A push lexer for the XML that Office writes into pages. It reads no DTD, comment or CDATA section: whatever starts
// with "<!" is one of Office's markers, and ends with "]>". It serves one text.
class Lexer {
public:
    void Begin(ISaxAccepter& accepter);
    void Put(char16_t unit);
    void Finish();

private:
    LexicalState Next(char16_t unit);
    LexicalState InText(char16_t unit);
    LexicalState AfterOpenBracket(char16_t unit);
    LexicalState InElementName(char16_t unit);
    LexicalState InStartTag(char16_t unit);
    LexicalState InEndTagName(char16_t unit);
    LexicalState InAttributeName(char16_t unit);
    LexicalState BeforeValue(char16_t unit);
    LexicalState InValue(char16_t unit, bool endsValue);
    LexicalState InReference(char16_t unit);

    LexicalState StartToken(char16_t unit, LexicalState next);
    LexicalState Append(char16_t unit);
    LexicalState StartReference(LexicalState resumed);
    // Passes over white space up to the wanted unit.
    LexicalState Await(char16_t unit, char16_t wanted, LexicalState next) const;
    LexicalState SkipWhitespace(char16_t unit) const;

    ISaxAccepter* accepter_ = nullptr;
    LexicalState state_ = LexicalState::NotBegun;
    LexicalState stateAfterReference_ = LexicalState::NotBegun;
    WString token_;
    WString reference_;
    WString elementName_;
};

}  // namespace CompactXml
