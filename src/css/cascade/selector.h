#pragma once

#include <vector>

#include "css/attribute.h"

namespace cssengine {

// A selector in the one spelling under which rules are stored: lower case, single spaces, none around ">".
class Selector {
public:
    // `text` is one member of a selector list.
    explicit Selector(WStringView text);

    const WString& GetText() const { return text_; }

    // The parent's side of "parent>child"; empty for any other selector.
    WStringView Parent() const { return WStringView(text_).substr(0, parentLength_); }

    // One part for a simple selector, several for a descendant selector, none for "parent>child".
    std::vector<WStringView> Parts() const;

private:
    WString text_;
    size_t parentLength_ = 0;
};

// The selectors of the text before a rule's "{". A semicolon separates them as a comma does, so that a statement such
// as @import before a rule does not swallow its selector.
std::vector<Selector> ParseSelectorList(WStringView text);

}  // namespace cssengine
