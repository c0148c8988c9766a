/*
 * Cuts a header or footer text into its left, center and right sections in one pass. At each
 * position SplitHeaderFooter first looks for a section code, which switches the target, and
 * otherwise has DecodeCssEscape take one escape, doubled ampersand or plain character and appends
 * its meaning to the current target.
 */
#include "import/book/header_footer.h"

namespace {

struct Escape {
    WStringView written;
    WStringView meant;
};

// No written form is the start of another, so their order does not matter. The comparison is
// case-sensitive: "\A" is decoded and "\a" is not.
constexpr Escape kEscapes[] = {
    {u"\\0022", u"\""}, {u"\\022", u"\""}, {u"\\22", u"\""},  //
    {u"\\000A", u"\n"}, {u"\\0A", u"\n"},  {u"\\A", u"\n"},   //
    {u"\\000B", u"\v"}, {u"\\0B", u"\v"},  {u"\\B", u"\v"},   //
    {u"\\000C", u"\f"}, {u"\\0C", u"\f"},  {u"\\C", u"\f"},   //
    {u"\\000D", u"\r"}, {u"\\0D", u"\r"},  {u"\\D", u"\r"},   //
    {u"\\(", u"("},     {u"\\)", u")"},    {u"\\/", u"/"},
};

// An ampersand that is printed. Its second half starts no code, so "Smith&&Co" has no "&C".
constexpr WStringView kLiteralAmpersand = u"&&";

// The escape at the start of the text, or else its first character standing for itself.
Escape DecodeCssEscape(WStringView text) {
    for (const Escape& escape : kEscapes) {
        if (text.starts_with(escape.written))
            return escape;
    }
    // For text that is not empty this takes at least one character, which keeps the loop in
    // SplitHeaderFooter moving forward.
    const WStringView plain = text.starts_with(kLiteralAmpersand) ? kLiteralAmpersand : text.substr(0, 1);
    return {plain, plain};
}

WString* SectionNamedAt(WStringView text, HeaderFooterSections& sections) {
    if (StartsWithNoCase(text, u"&L"))
        return &sections.left;
    if (StartsWithNoCase(text, u"&C"))
        return &sections.center;
    return StartsWithNoCase(text, u"&R") ? &sections.right : nullptr;
}

}  // namespace

HeaderFooterSections SplitHeaderFooter(WStringView text) {
    HeaderFooterSections sections;
    // Text before the first section code belongs to the center.
    WString* current = &sections.center;
    while (!text.empty()) {
        if (WString* named = SectionNamedAt(text, sections)) {
            current = named;
            // A repeated code starts its section afresh: "&Lone&Ltwo" leaves "two" on the left.
            current->clear();
            text.remove_prefix(2);
        } else {
            const Escape escape = DecodeCssEscape(text);
            *current += escape.meant;
            text.remove_prefix(escape.written.size());
        }
    }
    return sections;
}
