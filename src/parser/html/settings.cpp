/*
 * Finds options by name and derives settings from one another. Adjust reads the output encoding,
 * so ApplyEncoding has to come before it.
 */
#include "parser/html/settings.h"

#include <climits>

#include "base/text/text.h"

namespace html {

Settings::Variable Settings::Find(std::string_view wanted) {
    // Built on each call, because the pointers lead into this very object. The last entry is a
    // further name for a field that the option list already declares.
    const std::pair<std::string_view, Variable> options[] = {
#define HTML_OPTION(field, name, type, initial) {name, &field},
#include "parser/html/options.def"
#undef HTML_OPTION
        {"add-xml-decl", &addXmlPi},
    };
    for (const auto& [name, variable] : options) {
        if (EqualsNoCase(name, wanted))
            return variable;
    }
    return {};
}

void Settings::ApplyEncoding(HtmlEncoding encoding) {
    if (encoding < HtmlEncoding::Raw || encoding > HtmlEncoding::Reserved11)
        encoding = HtmlEncoding::Raw;
    charEncoding = encoding;
    switch (encoding) {
    case HtmlEncoding::Ascii:
        // ASCII input is read as Latin-1, while the output stays ASCII.
        inputEncoding = HtmlEncoding::Latin1;
        outputEncoding = HtmlEncoding::Ascii;
        break;
    case HtmlEncoding::MacRoman:
    case HtmlEncoding::Windows1252:
        inputEncoding = encoding;
        outputEncoding = HtmlEncoding::Ascii;
        break;
    case HtmlEncoding::Reserved10:
    case HtmlEncoding::Reserved11:
        break;
    default:
        inputEncoding = outputEncoding = encoding;
    }
}

void Settings::Adjust() {
    encloseText |= encloseBlockText;
    // Zero becomes the largest int, a width that no real line reaches.
    if (wrap == 0)
        wrap = INT_MAX;
    // XHTML and XML input both switch on XML output, so they come before the block that tests it.
    if (outputXhtml) {
        outputXml = true;
        uppercaseTags = uppercaseAttributes = false;
    }
    if (inputXml)
        outputXml = assumeXmlProcins = true;
    if (outputXml) {
        addXmlPi |= outputEncoding == HtmlEncoding::Latin1 || outputEncoding == HtmlEncoding::Iso2022;
        outputBom |= IsUtf16(outputEncoding);
        quoteAmpersand = true;
        hideEndtags = false;
    }
}

}  // namespace html
