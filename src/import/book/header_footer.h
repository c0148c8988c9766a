#pragma once

#include "base/text/text.h"

struct HeaderFooterSections {
    WString left;
    WString center;
    WString right;

    bool operator==(const HeaderFooterSections&) const = default;
};

// Parts a page's header or footer at "&L", "&C" and "&R", and decodes the escapes that the style sheet needed.
// Every other "&" code is the host's and stays.
HeaderFooterSections SplitHeaderFooter(WStringView text);
