#pragma once

#include <vector>

#include "parser/sax.h"

class KHtmlDispath;

// Looks through the XML islands of a streamed page, which the document road reads with the rest of the head. For what
// would add cells or drawings, which only the document road can place, it gives the import up.
class KXmlImport final : public ISaxAccepter {
public:
    explicit KXmlImport(KHtmlDispath& dispatcher) : dispatcher_(dispatcher) {}

    // The content of one conditional comment. `showsHtml`: text and HTML in it would be content of the page.
    void Read(WStringView island, bool showsHtml);

    void StartElement(RFNodeID id) override;
    void EndElement(RFNodeID id) override;
    void Characters(WStringView text) override;
    void Attribute(WStringView, WStringView) override {}
    void Comment(WStringView) override {}
    void SetNodeStyle(cssengine::Attribute*) override {}
    void SetCssEngine(cssengine::CSSParser*) override {}

private:
    KHtmlDispath& dispatcher_;
    std::vector<RFNodeID> open_;
    bool showsHtml_ = false;
};
