#include "css/rule_reader.h"

#include "base/io/files.h"
#include "css/quoted_strings.h"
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
    if (!cssengine::FindOutsideStrings(text, u"}").empty())
        SplitRules(text, target);
    else
        ReportDeclarations(text, target);
    return S_OK;
}

// A rule is a pair of braces with none between them, so of an at-rule's block only the inner rules are reported.
void KCssParser::SplitRules(WStringView text, ISaxAccepter& target) {
    const std::vector<size_t> braces = cssengine::FindOutsideStrings(text, kBraces);
    size_t start = 0;
    for (size_t index = 0; index < braces.size(); ++index) {
        const size_t open = braces[index];
        const WStringView selector = text.substr(start, open - start);
        start = open + 1;
        const bool isBody = text[open] == u'{' && index + 1 < braces.size() && text[braces[index + 1]] == u'}';
        if (!isBody)
            continue;

        target.StartElement(RFNodeID::StyleRule);
        target.Attribute(u"class", CleanSelector(SkipSpaces(selector)));
        ReportDeclarations(text.substr(start, braces[index + 1] - start), target);
        target.EndElement(RFNodeID::StyleRule);
    }
}

// The name of a declaration is the last word before its first colon.
void KCssParser::ReportDeclarations(WStringView text, ISaxAccepter& target) {
    for (const WStringView declaration : cssengine::SplitOutsideStrings(text, u';')) {
        const size_t colon = declaration.find(u':');
        if (colon != WStringView::npos)
            target.Attribute(PropertyName(declaration.substr(0, colon)), SkipSpaces(declaration.substr(colon + 1)));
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
