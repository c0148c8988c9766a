// The lexer's part for the attributes of a start tag.

#include "parser/html/lexer.h"
#include "parser/html/lexing/char_refs.h"

using namespace html;

namespace {

constexpr ByteSet kBetweenAttributes = ByteSet::Of(" \n=\"'");
constexpr ByteSet kPlainName = ByteSet::AllBut("= \n>/<\"'");
constexpr ByteSet kRestOfName = ByteSet::AllBut("= \n>/<");
constexpr ByteSet kPlainQuoted = ByteSet::AllBut("\"'&\\ \n");
constexpr ByteSet kPlainUnquoted = ByteSet::AllBut("\"'&\\ \n<>/");
constexpr ByteSet kServerSigns = ByteSet::Of("%?@");
// What may follow an unquoted value that is one plain run, for the tag to go on as it would after any other.
constexpr ByteSet kAfterPlainValue = ByteSet::Of(" \n>");

}  // namespace

// Each of the readers that ReadAttributeList calls for every attribute is written into it, so that the common
// attribute costs no call.

[[gnu::always_inline]] inline AttributeName& HtmlLexer::ReadAttributeName() {
    // A slash or a quote makes a name invalid; it only matters where such a name ends.
    if (input_.Consume('/')) {
        input_.TakeRun(kRestOfName);
        return names_.attributes.Find("/");
    }
    AttributeName& name = names_.attributes.FindRead(input_.TakeRun(kPlainName), settings_.inputXml);
    if (!IsQuote(input_.Peek()))
        return name;
    // A slip of the finger: width-"5" for width="5".
    if (name.text.ends_with('-'))
        return names_.attributes.Find(name.text.substr(0, name.text.size() - 1), settings_.inputXml);
    input_.TakeRun(kRestOfName);
    return names_.attributes.Find("\"");
}

// Most attributes are a name and a value that is one plain run, quoted or not, or a name alone. Such an attribute is
// read here straight from the buffered input, in one step; it is taken just as the readers below would take it. For
// any other, or one that the buffer does not hold to its end, this is false and nothing is taken.
[[gnu::always_inline]] inline bool HtmlLexer::ReadPlainAttribute(std::string_view& name, AttributeValue& value) {
    const char* const nameStart = input_.Cursor();
    const char* const nameEnd = StreamIn::EndOfRun(nameStart, kPlainName);
    const char* next = nameEnd;
    if (*nameEnd == '=') {
        const char* const valueStart = nameEnd + 1;
        const char quote = *valueStart;
        if (IsQuote(quote)) {
            const char* const valueEnd = StreamIn::EndOfRun(valueStart + 1, kPlainQuoted);
            if (*valueEnd != quote)
                return false;
            value = {{valueStart + 1, valueEnd}, quote, /*isGiven=*/true};
            next = valueEnd + 1;
        } else {
            const char* const valueEnd = StreamIn::EndOfRun(valueStart, kPlainUnquoted);
            if (valueEnd == valueStart || !kAfterPlainValue.Has(static_cast<unsigned char>(*valueEnd)))
                return false;
            value = {{valueStart, valueEnd}, '"', /*isGiven=*/true};
            next = valueEnd;
        }
    } else {
        // Without a value only if no '=' or quote comes after the white space, which the buffer must hold to its end.
        while (kWhite.Has(static_cast<unsigned char>(*next)))
            ++next;
        if (next == input_.Limit() || *next == '=' || IsQuote(*next))
            return false;
    }
    name = {nameStart, static_cast<size_t>(nameEnd - nameStart)};
    input_.SkipTo(next);
    return true;
}

// False when the value runs into the next tag, which ends this one.
[[gnu::always_inline]] inline bool HtmlLexer::ReadAttributeValue(const AttributeName& name, AttributeValue& value) {
    if (!input_.Consume('=')) {
        input_.TakeRun(kWhite);
        if (input_.Peek() != '=' && !IsQuote(input_.Peek()))
            return true;
        input_.Skip();
    }
    input_.TakeRun(kWhite);

    value_.clear();
    bool tagGoesOn = true;
    const int first = input_.Peek();
    if (IsQuote(first)) {
        value.delimiter = static_cast<char>(input_.NextChar());
        value.text = ReadQuotedValue(name, value.delimiter);
    } else if (first == '<') {
        value.delimiter = ReadServerValue();
        value.text = value_;
    } else {
        tagGoesOn = ReadUnquotedValue(name, value.text);
    }
    value.isGiven = IsQuote(first) || !value.text.empty();
    return tagGoesOn;
}

// Most values are one plain run up to their quote, which needs no copy of its own.
[[gnu::always_inline]] inline std::string_view HtmlLexer::ReadQuotedValue(const AttributeName& name, char quote) {
    const std::string_view run = input_.TakeRun(kPlainQuoted);
    if (input_.Consume(quote))
        return run;
    value_ = run;
    return ReadRestOfQuotedValue(name, quote);
}

std::string_view HtmlLexer::ReadRestOfQuotedValue(const AttributeName& name, char quote) {
    for (;;) {
        value_ += input_.TakeRun(kPlainQuoted);
        if (input_.Peek() == '&') {
            ReadAmpersand(name);
            continue;
        }
        const int c = input_.NextChar();
        if (c == quote || c == StreamIn::kEnd)
            return value_;
        if (c == '\\' && input_.Peek() == '\n')
            continue;
        if (!kWhite.Has(c) || settings_.literalAttributes)
            value_ += static_cast<char>(c);
        else if (c == '\n' && IsUrlAttribute(name.attribute))
            continue;
        else if (name.keepsSpaces || !value_.ends_with(' '))
            value_ += ' ';
    }
}

// False when it ends at a '<'. A value that is one plain run is given without a copy.
[[gnu::always_inline]] inline bool HtmlLexer::ReadUnquotedValue(const AttributeName& name, std::string_view& value) {
    value = input_.TakeRun(kPlainUnquoted);
    const int next = input_.Peek();
    if (next != '&' && next != '\\' && next != '/')
        return next != '<';
    value_ = value;
    const bool tagGoesOn = ReadRestOfUnquotedValue(name);
    value = value_;
    return tagGoesOn;
}

HtmlLexer::TagEnd HtmlLexer::ReadAttributeList(Node& node) {
    const auto prepend = [&node](AttrValue& record) { record.next = std::exchange(node.attributes, &record); };
    for (;;) {
        input_.TakeRun(kBetweenAttributes);
        const int c = input_.Peek();
        if (c == StreamIn::kEnd)
            return TagEnd::EndOfInput;
        if (c == '>') {
            input_.Skip();
            return TagEnd::Plain;
        }
        if (c == '/' && input_.Consume("/>"))
            return TagEnd::Empty;
        if (c == '<') {
            const bool isAsp = input_.Consume("<%");
            if (!isAsp && !input_.Consume("<?"))
                return TagEnd::Plain;
            const std::string_view terminator = isAsp ? "%>" : "?>";
            if (IsTerminated(terminator))
                prepend(nodes_.MakeAttribute(*ReadDelimited(isAsp ? Node::Type::Asp : Node::Type::Php, terminator)));
            // The tag may wait, pushed back, while the text of the row before it is freed.
            PinText();
            continue;
        }

        std::string_view plainName;
        AttributeValue value;
        const bool isPlain = c != '/' && ReadPlainAttribute(plainName, value);
        AttributeName& name = isPlain ? names_.attributes.FindRead(plainName, settings_.inputXml) : ReadAttributeName();
        const bool tagGoesOn = isPlain || ReadAttributeValue(name, value);
        if (name.isValid) {
            hasRepeatedAttribute_ |= std::exchange(name.lastToken, tokenCount_) == tokenCount_;
            prepend(value.isGiven ? nodes_.MakeAttribute(name, value.text, value.delimiter)
                                  : nodes_.MakeAttribute(name, value.delimiter));
        }
        if (!tagGoesOn)
            return TagEnd::Plain;
    }
}

bool HtmlLexer::ReadRestOfUnquotedValue(const AttributeName& name) {
    for (;;) {
        value_ += input_.TakeRun(kPlainUnquoted);
        switch (input_.Peek()) {
        case '&':
            ReadAmpersand(name);
            break;
        case '\\':
            input_.Skip();
            if (input_.Peek() != '\n')
                value_ += '\\';
            break;
        case '/':
            if (input_.Peek(1) == '>' && !IsUrlAttribute(name.attribute))
                return true;
            value_ += static_cast<char>(input_.NextChar());
            break;
        case '<':
            return false;
        default:
            return true;
        }
    }
}

// A value that a server was meant to fill in, such as <%= name %>. Gives the quote that could enclose it, or 0.
char HtmlLexer::ReadServerValue() {
    value_ += static_cast<char>(input_.NextChar());
    const bool isBlock = kServerSigns.Has(input_.Peek());
    char delimiter = '"';
    for (int openQuote = 0;;) {
        const int c = input_.Peek();
        if (c == StreamIn::kEnd || (c == '>' && openQuote))
            return openQuote ? '\0' : delimiter;
        if (!isBlock && !openQuote && value_.size() > 1 && (c == '>' || kWhite.Has(c)))
            return delimiter;
        value_ += static_cast<char>(input_.NextChar());
        if (c == '>' && isBlock)
            return delimiter;
        if (c == openQuote) {
            openQuote = 0;
        } else if (IsQuote(c) && !openQuote) {
            openQuote = c;
            delimiter = c == '"' ? '\'' : delimiter;
        }
    }
}

void HtmlLexer::ReadAmpersand(const AttributeName& name) {
    if (name.id == Attr::Id)
        input_.Skip();
    else
        ReadCharRef(input_, CharRefPlace::AttributeValue, settings_, value_);
}
