/*
 * Turns XML, fed one UTF-16 unit at a time, into calls on an accepter. Begin comes first and
 * Finish last; between them Put runs the handler of the current state, and what that returns is
 * the next state. Names, texts and values are gathered one after another in `token_` and handed
 * over when a unit arrives that ends them. A unit that the state does not allow throws the state
 * itself, which tells where in the grammar the input broke off.
 */
#include "parser/xml/compact_lexer.h"

#include "parser/decode/unicode.h"

namespace CompactXml {
namespace {

using State = LexicalState;

bool IsWhitespace(char16_t unit) {
    return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n';
}

bool IsNameStart(char16_t unit) {
    return IsAsciiLetter(unit) || unit == '_';
}

bool IsNameCharacter(char16_t unit) {
    // A unit from 0x80 up can continue a name but not start one, and has to come through
    // OrReplacement unchanged.
    if (unit >= 0x80)
        return unicode::OrReplacement(unit) == unit;
    return IsNameStart(unit) || IsAsciiDigit(unit) || unit == '-' || unit == ':';
}

// `digits` is what follows the '#'. A surrogate passes, so that two references can make one character.
char32_t CodeOfNumber(WStringView digits) {
    const bool isHexadecimal = StartsWithNoCase(digits, u"x");
    const int base = isHexadecimal ? 16 : 10;
    char32_t code = 0;
    // The limit is tested after every digit, so `code` cannot wrap round: 0x10FFFF * 16 + 15 still
    // fits in 32 bits. "x41" gives 4, then 4 * 16 + 1 = 65. "4a" without the x is replaced, as the
    // digit a is 10 and the base is 10 too.
    for (const char16_t unit : digits.substr(isHexadecimal)) {
        const int digit = HexDigitValue(unit, base);
        code = code * base + digit;
        if (digit >= base || code > unicode::kLastCodePoint)
            return unicode::kReplacementCharacter;
    }
    // Having no digits, as in "#" or "#x", leaves 0 and gives the replacement character, just like
    // a written zero.
    return code != 0 ? code : unicode::kReplacementCharacter;
}

// A name that XML does not define, such as "nbsp", gives a space.
char32_t CodeOfReference(WStringView name) {
    constexpr std::pair<WStringView, char32_t> kEntities[] = {
        {u"amp", '&'}, {u"lt", '<'}, {u"gt", '>'}, {u"quot", '"'}, {u"apos", '\''},
    };
    if (name.starts_with(u'#'))
        return CodeOfNumber(name.substr(1));
    // The match is exact, so "AMP" gives a space.
    for (const auto& [entity, code] : kEntities) {
        if (name == entity)
            return code;
    }
    return ' ';
}

}  // namespace

void Lexer::Begin(ISaxAccepter& accepter) {
    // The accepter is kept by pointer and must live until Finish is done. `token_` needs no reset,
    // as Content clears it at its first unit, even when an earlier parse broke off midway.
    accepter_ = &accepter;
    state_ = State::Content;
    accepter.StartDocument();
}

void Lexer::Put(char16_t unit) {
    // When Next throws, nothing is assigned, and `state_` still names the place of the failure.
    state_ = Next(unit);
}

void Lexer::Finish() {
    // Text that no '<' has ended counts as unfinished: an "a" after the last tag leaves the state
    // at Text and throws, while white space there leaves it at Content.
    if (state_ != State::Content)
        throw state_;
    accepter_->EndDocument();
}

State Lexer::Next(char16_t unit) {
    switch (state_) {
    case State::Content:
        // `token_` may still hold the last name or value, and InText appends to it. White space
        // ahead of a text is reported unit by unit and is not part of it: two spaces and then "a b
        // " give two SkippedWhitespace calls and one Characters call with "a b ".
        token_.clear();
        if (!IsWhitespace(unit))
            return InText(unit);
        accepter_->SkippedWhitespace(unit);
        return state_;
    case State::Text:
        return InText(unit);
    case State::AfterOpenBracket:
        return AfterOpenBracket(unit);
    // Instructions and markers pass without an event. A marker such as "![endif]" runs to its
    // first ']', after which white space may stand before the '>'.
    case State::Instruction:
        return unit == '?' ? State::InstructionEnd : state_;
    case State::Marker:
        return unit == ']' ? State::MarkerEnd : state_;
    case State::InstructionEnd:
    case State::MarkerEnd:
    case State::EmptyElementEnd:
    case State::AfterEndTagName:
        return Await(unit, '>', State::Content);
    case State::ElementName:
        return InElementName(unit);
    case State::InsideStartTag:
        return InStartTag(unit);
    case State::BeforeEndTagName:
        return IsNameStart(unit) ? StartToken(unit, State::EndTagName) : SkipWhitespace(unit);
    case State::EndTagName:
        return InEndTagName(unit);
    case State::AttributeName:
        return InAttributeName(unit);
    case State::AfterAttributeName:
        return Await(unit, '=', State::BeforeValue);
    case State::BeforeValue:
        return BeforeValue(unit);
    case State::SingleQuotedValue:
        return InValue(unit, unit == '\'');
    case State::DoubleQuotedValue:
        return InValue(unit, unit == '"');
    case State::UnquotedValue:
        return InValue(unit, IsWhitespace(unit) || unit == '/' || unit == '>');
    case State::Reference:
        return InReference(unit);
    case State::NotBegun:
        break;
    }
    throw state_;
}

State Lexer::InText(char16_t unit) {
    // Text is named here instead of `state_`, because InText also runs in Content. Going back to
    // Content would clear the decoded character at the next unit.
    if (unit == '&')
        return StartReference(State::Text);
    if (unit != '<') {
        token_ += unit;
        return State::Text;
    }
    // Nothing has been gathered when one tag directly follows another.
    if (!token_.empty())
        accepter_->Characters(token_);
    return State::AfterOpenBracket;
}

State Lexer::AfterOpenBracket(char16_t unit) {
    switch (unit) {
    case '?':
        return State::Instruction;
    case '/':
        return State::BeforeEndTagName;
    case '!':
        return State::Marker;
    default:
        return IsNameStart(unit) ? StartToken(unit, State::ElementName) : SkipWhitespace(unit);
    }
}

State Lexer::InElementName(char16_t unit) {
    if (IsNameCharacter(unit))
        return Append(unit);
    if (!IsWhitespace(unit) && unit != '/' && unit != '>')
        throw state_;
    // The name is copied because attributes reuse `token_`, and InStartTag needs it again for an
    // element that closes itself with '/'. The unit that ended the name may also end the tag, so
    // it is handled at once.
    elementName_ = token_;
    accepter_->StartElement(elementName_);
    return InStartTag(unit);
}

State Lexer::InStartTag(char16_t unit) {
    if (IsNameStart(unit))
        return StartToken(unit, State::AttributeName);
    if (unit == '>')
        return State::Content;
    if (unit == '/') {
        accepter_->EndElement(elementName_);
        return State::EmptyElementEnd;
    }
    // ElementName and UnquotedValue pass their last unit on to this method, so `state_` may still
    // be one of those. The call is made for its check, and the next state is given outright.
    SkipWhitespace(unit);
    return State::InsideStartTag;
}

State Lexer::InEndTagName(char16_t unit) {
    if (IsNameCharacter(unit))
        return Append(unit);
    if (!IsWhitespace(unit) && unit != '>')
        throw state_;
    accepter_->EndElement(token_);
    return unit == '>' ? State::Content : State::AfterEndTagName;
}

State Lexer::InAttributeName(char16_t unit) {
    if (IsNameCharacter(unit))
        return Append(unit);
    if (!IsWhitespace(unit) && unit != '=')
        throw state_;
    accepter_->AttributeName(token_);
    // The opening quote is not stored, so a quoted value appends from its first unit and would
    // otherwise begin with the attribute's name.
    token_.clear();
    return unit == '=' ? State::BeforeValue : State::AfterAttributeName;
}

State Lexer::BeforeValue(char16_t unit) {
    if (unit == '"')
        return State::DoubleQuotedValue;
    if (unit == '\'')
        return State::SingleQuotedValue;
    return IsWhitespace(unit) ? state_ : StartToken(unit, State::UnquotedValue);
}

State Lexer::InValue(char16_t unit, bool endsValue) {
    if (!endsValue)
        return unit == '&' ? StartReference(state_) : Append(unit);
    accepter_->AttributeValue(token_);
    // A closing quote is used up, but the unit that ends an unquoted value also belongs to the
    // tag: in "a=1>" the '>' ends both.
    return state_ == State::UnquotedValue ? InStartTag(unit) : State::InsideStartTag;
}

State Lexer::InReference(char16_t unit) {
    if (unit != ';') {
        reference_ += unit;
        return state_;
    }
    const char32_t code = CodeOfReference(reference_);
    // A surrogate is stored as it stands, so the references #xD83D and #xDE00 in a row leave the
    // pair for U+1F600.
    if (code <= 0xFFFF)
        token_ += static_cast<char16_t>(code);
    else
        AppendCodePoint(token_, code);
    return stateAfterReference_;
}

State Lexer::StartToken(char16_t unit, State next) {
    // Assigns where Append adds, which drops whatever the name or value before it left behind.
    token_ = unit;
    return next;
}

State Lexer::Append(char16_t unit) {
    token_ += unit;
    return state_;
}

State Lexer::StartReference(State resumed) {
    stateAfterReference_ = resumed;
    reference_.clear();
    return State::Reference;
}

State Lexer::Await(char16_t unit, char16_t wanted, State next) const {
    return unit == wanted ? next : SkipWhitespace(unit);
}

State Lexer::SkipWhitespace(char16_t unit) const {
    if (!IsWhitespace(unit))
        throw state_;
    // Staying in the current state allows any amount of white space.
    return state_;
}

}  // namespace CompactXml
