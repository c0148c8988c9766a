#include "css/quoted_strings.h"

namespace cssengine {
namespace {

// The place of the mark that closes the string opened at `open`, or the end of the text.
size_t EndOfString(WStringView text, size_t open) {
    for (size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == text[open])
            return at;
    }
    return text.size();
}

}  // namespace

std::vector<size_t> FindOutsideStrings(WStringView text, WStringView marks) {
    const size_t lastDouble = text.rfind(u'"');
    const size_t lastSingle = text.rfind(u'\'');
    std::vector<size_t> places;
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        const size_t lastOfKind = c == u'"' ? lastDouble : c == u'\'' ? lastSingle : WStringView::npos;
        if (lastOfKind != WStringView::npos && at < lastOfKind)
            at = EndOfString(text, at);
        else if (marks.find(c) != WStringView::npos)
            places.push_back(at);
    }
    return places;
}

std::vector<WStringView> SplitOutsideStrings(WStringView text, char16_t separator) {
    std::vector<WStringView> pieces;
    size_t start = 0;
    const auto addPiece = [&](size_t end) {
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    };
    for (const size_t at : FindOutsideStrings(text, {&separator, 1}))
        addPiece(at);
    addPiece(text.size());
    return pieces;
}

}  // namespace cssengine
