#pragma once

#include "base/names/node_id.h"
#include "base/text/text.h"

// The lexer skips the white space after a tag, and keeps all that is inside a text. That suits settings, but text
// boxes and captions hold sentences: there a space after a tag parts two words, and the line breaks with which a
// writer keeps its source narrow are no part of the text.
class RichTextSpacing {
public:
    void StartElement(RFNodeID id);
    void EndElement(RFNodeID id);
    void SkipWhitespace(char16_t unit);

    // The next text as it is meant. The view holds until the next call.
    WStringView Respace(WStringView text);

private:
    enum class Gap { None, Spaces, LineBreak };

    void PassTag(RFNodeID id);

    RFNodeID container_ = RFNodeID::None;
    bool afterWord_ = false;
    Gap gap_ = Gap::None;
    WString text_;
};
