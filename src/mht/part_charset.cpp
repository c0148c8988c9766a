#include "mht/part_charset.h"

#include "base/text/text.h"
#include "win32/code_page.h"

namespace mht {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool HasByteOrderMark(std::string_view text) {
    return text.starts_with(kUtf8Mark) || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// Whether `key` in a tag is followed by the name of a known charset, in any letter case.
bool NamesKnownCharset(std::string_view tag, std::string_view key) {
    const size_t at = FindNoCase(tag, key);
    if (at == tag.npos)
        return false;
    tag.remove_prefix(at + key.size());
    tag.remove_prefix(std::min(tag.find_first_not_of("= \t\r\n\"'"), tag.size()));
    return CodePageOfCharset(tag.substr(0, tag.find_first_of(" \t\r\n\"';,/>?"))).has_value();
}

// What the page's reader goes by before the archive: a meta element or an XML declaration outside comments, or a
// sheet's @charset rule at its start. The markup is cut as the reader cuts it: a comment ends at "-->", anything else
// at the next "<" or ">". Each piece is read once, in the letter case of the page.
bool NamesItsOwnCharset(const Part& part, std::string_view page) {
    if (part.IsStyleSheet())
        return StartsWithNoCase(page, "@charset ");
    for (size_t at = page.find('<'); at != page.npos; at = page.find('<', at)) {
        const std::string_view rest = page.substr(at);
        const std::string_view markup =
            rest.substr(0, rest.starts_with("<!--") ? rest.find("-->") : rest.find_first_of("<>", 1));
        if ((StartsWithNoCase(markup, "<meta") && NamesKnownCharset(markup, "charset")) ||
            (StartsWithNoCase(markup, "<?xml") && NamesKnownCharset(markup, "encoding")))
            return true;
        at += markup.size();
    }
    return false;
}

}  // namespace

std::string WithPartCharset(const Part& part, std::string content) {
    const std::optional<UINT> claimed = part.charset.empty() ? std::nullopt : CodePageOfCharset(part.charset);
    const std::optional<UINT> named = claimed ? CodePageClaimedFor(*claimed, content) : std::nullopt;
    if (!named || !part.MayHoldLinks() || HasByteOrderMark(content) || NamesItsOwnCharset(part, content))
        return content;
    // The reader ranks valid UTF-8 above any charset that a page names, and so does the archive.
    if (!IsWideCodePage(*named) && ValidUtf8Length(content) == content.size())
        return content;
    const std::optional<std::u16string> wide = MultiByteToWideChar(*named, content);
    return wide ? std::string(kUtf8Mark) + WideToUtf8(*wide) : content;
}

}  // namespace mht
