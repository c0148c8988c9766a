#pragma once

#include <memory>

#include "css/css_parser.h"
#include "parser/sax.h"

// The reader of pages. It has a page repaired, and sends its elements with their computed styles.
// A reader serves one page. Any failure while reading is thrown; what was sent before it stays sent.
class KHtmlParser final : public ISaxParser {
public:
    // The page may be in any encoding, and may be clipboard text. When `target` is an IDomBuilder, its document learns
    // the size of the source, and takes the source address of clipboard text as its base path.
    HRESULT Parse(IStream& source, ISaxAccepter& target) override;
    // Answers the failure when the file does not open.
    HRESULT ParseFile(WStringView path, ISaxAccepter& target) override;
    // For a piece of a page: no html, head or body is sent unless the text has it, and no style sheet is loaded.
    HRESULT ParseText(WStringView text, ISaxAccepter& target) override;

private:
    std::unique_ptr<cssengine::CSSParser> engine_ = CreateCSSParser();
};
