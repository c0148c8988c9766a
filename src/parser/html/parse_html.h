#pragma once

// The HTML cleaning parser. Malformed markup is never an error: any page becomes a repaired tree, which the lexer that
// a parse returns holds. With a receiver, each node is sent as it is placed and little of the tree is kept.

#include <memory>

#include "parser/html/lexer.h"
#include "parser/html/parse_failure.h"

struct ParseOptions {
    // i becomes em, and b becomes strong.
    bool logicalEmphasis = false;
    // o:p is an inline element, and a page that Word wrote loses the markup that only Word needs.
    bool word2000 = false;
    // Presentational markup becomes style classes.
    bool clean = false;
    bool generatorMark = true;
    // Tokens go to the receiver as they are read, and no tree is built.
    bool tokenMode = false;
    bool preformattedTokens = false;
};

// Reads the stream from its current position. `options` and `receiver` may be null.
std::unique_ptr<HtmlLexer> ParseHtmlStream(IStream& stream, HtmlEncoding encoding = HtmlEncoding::Utf8,
                                           const ParseOptions* options = nullptr, IKHtmlSax* receiver = nullptr);

std::unique_ptr<HtmlLexer> ParseHtmlText(std::string_view utf8, IKHtmlSax* receiver = nullptr);

namespace html {

// The same with every option in the caller's hands.
std::unique_ptr<HtmlLexer> BuildDocument(PageSource source, Settings settings, IKHtmlSax* receiver);

}  // namespace html
