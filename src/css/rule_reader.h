#pragma once

#include "parser/sax.h"

// Reads a style sheet without the CSS engine. Each rule becomes a style-rule element, with its selector as the
// attribute "class" and one attribute for each declaration. Nothing is checked: names and values arrive as the sheet
// spells them.
class KCssParser final : public ISaxParser {
public:
    // Throws vy_exception when the file cannot be read.
    HRESULT ParseFile(WStringView path, ISaxAccepter& target) override;

    // A text without "}" is one list of declarations, which go to the element that the target has open.
    HRESULT ParseText(WStringView text, ISaxAccepter& target) override;

private:
    static void SplitRules(WStringView text, ISaxAccepter& target);
    static void ReportDeclarations(WStringView text, ISaxAccepter& target);
    static WStringView CleanSelector(WStringView selector);
};
