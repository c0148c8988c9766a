#pragma once

#include "parser/sax.h"

// The reader of XML islands. It does not check nesting: an accepter gets the start and end tags as they are written,
// except that a br always ends at once. Parses may nest.
class KXmlParser final : public ISaxParser {
public:
    // S_FALSE when the text is malformed: the parse ends there, and the events before that point have been sent.
    // What the target throws passes to the caller.
    HRESULT ParseText(WStringView text, ISaxAccepter& target) override;
};
