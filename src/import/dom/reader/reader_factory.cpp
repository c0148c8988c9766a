/*
 * Makes a new parser on each call, which matters because a page reader serves one page only. A
 * value outside the enumeration falls past the switch to the throw.
 */
#include "import/dom/reader/reader_factory.h"

#include "css/rule_reader.h"
#include "import/dom/reader/html_parser.h"
#include "parser/xml/xml_parser.h"

std::unique_ptr<ISaxParser> CreateSaxParser(ParserKind kind) {
    switch (kind) {
    case ParserKind::Xml:
        return std::make_unique<KXmlParser>();
    case ParserKind::Html:
        return std::make_unique<KHtmlParser>();
    case ParserKind::Css:
        return std::make_unique<KCssParser>();
    }
    throw vy_exception{E_UNEXPECTED};
}
