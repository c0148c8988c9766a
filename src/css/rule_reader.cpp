#include "css/rule_reader.h"

#include "base/io/files.h"
#include "nvo/streams.h"

namespace {

constexpr WStringView kBraces = u"{}";

template <class Predicate>
size_t CountLeading(WStringView text, Predicate matches) {
    return static_cast<size_t>(std::ranges::find_if_not(text, matches) - text.begin());
}

template <class Predicate>
size_t CountTrailing(WStringView text, Predicate matches) {
    return static_cast<size_t>(std::find_if_not(text.rbegin(), text.rend(), matches) - text.rbegin());
}

WStringView SkipSpaces(WStringView text) {
    return text.substr(CountLeading(text, IsSpace));
}

bool IsWordCharacter(char16_t character) {
    return !IsSpace(character) && character != u'*';
}

// The last word before a declaration's colon.
WStringView PropertyName(WStringView text) {
    text.remove_suffix(CountTrailing(text, IsSpace));
    const size_t length = CountTrailing(text, [](char16_t next) { return IsWordCharacter(next) && next != u';'; });
    return text.substr(text.size() - length);
}

// The first word that is followed by white space. The characters of "<!--" part words, and so the opener is passed
// over.
WStringView WordAfterCommentOpener(WStringView text) {
    while (!text.empty()) {
        const size_t length =
            CountLeading(text, [](char16_t next) { return IsWordCharacter(next) && next != u'-' && next != u'<'; });
        if (length > 0 && length < text.size() && IsSpace(text[length]))
            return text.substr(0, length);
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return {};
}

}  // namespace

HRESULT KCssParser::ParseFile(WStringView path, ISaxAccepter& target) {
    KComPtr<IStream> file;
    ThrowIfFailed(_XCreateStreamOnFile(WString(path).c_str(), STGM_SHARE_DENY_NONE, file.Put()));
    const std::optional<std::string> bytes = ReadToEnd(*file, kMaxResourceBytes);
    CheckOrThrow(bytes.has_value(), E_FAIL);
    return ParseText(LocalToWide(*bytes), target);
}

HRESULT KCssParser::ParseText(WStringView text, ISaxAccepter& target) {
    if (Contains(text, u"}"))
        SplitRules(text, target);
    else
        ReportDeclarations(text, target);
    return S_OK;
}

// A rule is a pair of braces with none between them, so of an at-rule's block only the inner rules are reported.
void KCssParser::SplitRules(WStringView text, ISaxAccepter& target) {
    for (size_t open = text.find_first_of(kBraces); open != WStringView::npos; open = text.find_first_of(kBraces)) {
        const WStringView selector = text.substr(0, open);
        const bool opensBody = text[open] == u'{';
        text.remove_prefix(open + 1);
        const size_t close = text.find_first_of(kBraces);
        if (!opensBody || close == WStringView::npos || text[close] != u'}')
            continue;

        target.StartElement(RFNodeID::StyleRule);
        target.Attribute(u"class", CleanSelector(SkipSpaces(selector)));
        ReportDeclarations(text.substr(0, close), target);
        target.EndElement(RFNodeID::StyleRule);
    }
}

void KCssParser::ReportDeclarations(WStringView text, ISaxAccepter& target) {
    for (size_t colon = text.find(u':'); colon != WStringView::npos; colon = text.find(u':')) {
        const WStringView name = PropertyName(text.substr(0, colon));
        text = SkipSpaces(text.substr(colon + 1));
        const WStringView value = text.substr(0, text.find(u';'));
        target.Attribute(name, value);
        text.remove_prefix(value.size());
    }
}

WStringView KCssParser::CleanSelector(WStringView selector) {
    WStringView word;
    if (Contains(selector, u"<"))
        word = WordAfterCommentOpener(selector);
    else if (selector.find_first_of(u" \n\t") != WStringView::npos)
        word = selector.substr(0, CountLeading(selector, IsWordCharacter));
    return word.empty() ? selector : word;
}
