/*
 * Copies a text while swapping the references that LinkTargets knows for the addresses of their
 * files. RewritePartLinks picks the scan: a style sheet goes straight to ReplaceLinksInStyles,
 * anything else to ReplaceLinksInTags, which walks the tags and hands style elements and style
 * attributes to the same style scan. Both end in Redirect, which appends the untouched text since
 * the last replacement and then the new address. This works only because references are met from
 * front to back, as views into the one content. Finish adds the remaining tail.
 */
#include "mht/link_rewriter.h"

#include "base/check.h"
#include "mht/transfer_decoding.h"
#include "win32/number_text.h"

namespace mht {
namespace {

// Many short references to a file with a long address can swell a small text. Content of 1000
// bytes may grow to 32 * 1000 + 1048576 = 1080576 bytes before Redirect throws.
constexpr size_t kMaxGrowthFactor = 32;
constexpr size_t kFreeGrowth = 1 << 20;

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(),
                       [name](std::string_view other) { return EqualsNoCase(name, other); });
}

// Also the likes of o:href and lowsrc.
bool IsLinkAttribute(std::string_view name) {
    return EndsWithNoCase(name, "href") || EndsWithNoCase(name, "src") || EqualsNoCase(name, "background");
}

// Decodes the character references that occur in addresses: "&amp;" and decimal ones.
std::string DecodeAttributeValue(std::string_view value) {
    constexpr std::string_view kAmpersand = "&amp;";
    std::string decoded;
    while (!value.empty()) {
        // For "&#38;" the number is 2 characters long, and with "&#" and ";" 5 are removed.
        // Without digits or the semicolon the length test or the next one fails, and the
        // characters are copied as they stand.
        const auto code = value.starts_with("&#") ? ReadIntegerPrefix(value.substr(2)) : NumberPrefix<int64_t>();
        if (code.length > 0 && value.substr(2 + code.length).starts_with(';')) {
            AppendCodePoint(decoded, Saturate<uint32_t>(code.value));
            value.remove_prefix(code.length + 3);
        } else {
            decoded += value.front();
            // "&amp;" begins with the very character it stands for, so that one is kept and all
            // five are passed over.
            value.remove_prefix(value.starts_with(kAmpersand) ? kAmpersand.size() : 1);
        }
    }
    return decoded;
}

// Takes characters off the front of the text for as long as they pass the test.
template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate passes) {
    const std::string_view taken = text.substr(0, std::find_if_not(text.begin(), text.end(), passes) - text.begin());
    text.remove_prefix(taken.size());
    return taken;
}

void SkipSpace(std::string_view& text) {
    TakeWhile(text, [](char c) { return IsAsciiSpace(c); });
}

// Takes a quoted value, answered without its quotes, or a bare one that ends at white space or at `end`.
std::string_view TakeValue(std::string_view& text, char end) {
    SkipSpace(text);
    if (!text.starts_with('"') && !text.starts_with('\''))
        return TakeWhile(text, [end](char c) { return c != end && !IsAsciiSpace(c); });
    // Without a closing quote, find gives npos and the value runs to the end of the text. The min
    // below then keeps remove_prefix within bounds, as there is no second quote to pass.
    const std::string_view value = text.substr(1, text.find(text.front(), 1) - 1);
    text.remove_prefix(std::min(value.size() + 2, text.size()));
    return value;
}

// Scans one text from front to back. Every view that it handles lies in that text.
class LinkRewriter {
public:
    LinkRewriter(std::string_view content, std::string base, LinkTargets& targets)
        : content_(content), base_(std::move(base)), targets_(targets) {}

    // Comments are not skipped: Office pages keep their drawings and sheet lists in them.
    void ReplaceLinksInTags() {
        for (std::string_view rest = content_; SkipPast(rest, '<');) {
            // End tags and "<!--" are stepped over by their "<" alone, so tags inside a comment
            // are still found.
            if (rest.empty() || !IsAsciiLetter(rest.front()))
                continue;
            const std::string_view tag = TakeWhile(rest, [](char c) { return c != '>' && !IsAsciiSpace(c); });
            ScanAttributes(tag, rest);
            if (IsAnyOf(tag, {"style"}))
                ReplaceLinksInStyles(TakeRawText(rest, tag), false);
            else if (IsAnyOf(tag, {"script", "textarea", "xmp", "plaintext"}))
                TakeRawText(rest, tag);
        }
    }

    void ReplaceLinksInStyles(std::string_view rest, bool inAttribute) {
        constexpr std::string_view kUrl = "url(";
        constexpr std::string_view kImport = "@import";
        while (TakeWhile(rest, [](char c) { return LowerAscii(c) != 'u' && c != '@'; }), !rest.empty()) {
            const bool isUrl = StartsWithNoCase(rest, kUrl);
            const bool isImport = StartsWithNoCase(rest, kImport);
            rest.remove_prefix(isUrl ? kUrl.size() : isImport ? kImport.size() : 1);
            SkipSpace(rest);
            // In "@import url(a.css)" the import is left alone, and the next round finds the
            // "url(" itself. Only the form "@import 'a.css';" is answered here, and its bare value
            // ends at the semicolon.
            if (isUrl || (isImport && !StartsWithNoCase(rest, kUrl)))
                Redirect(TakeValue(rest, isUrl ? ')' : ';'), inAttribute);
        }
    }

    // Nothing when no reference was replaced.
    std::optional<std::string> Finish() {
        // Find answers null for an empty reference, so a replacement always leaves `copied_` above
        // zero.
        if (copied_ == 0)
            return std::nullopt;
        return std::move(rewritten_.append(content_.substr(copied_)));
    }

private:
    static bool SkipPast(std::string_view& text, char wanted) {
        const size_t at = text.find(wanted);
        text.remove_prefix(at == text.npos ? text.size() : at + 1);
        return at != text.npos;
    }

    static std::string_view TakeRawText(std::string_view& text, std::string_view tag) {
        const std::string_view raw = text.substr(0, FindNoCase(text, "</" + std::string(tag)));
        text.remove_prefix(raw.size());
        return raw;
    }

    // Reads the attributes one by one rather than looking for ">", since a quoted value such as
    // alt="a>b" may contain it. Leaves `rest` at the tag's ">" or at the end of the text.
    void ScanAttributes(std::string_view tag, std::string_view& rest) {
        while (SkipSpace(rest), !rest.empty() && rest.front() != '>') {
            const std::string_view name =
                TakeWhile(rest, [](char c) { return c != '=' && c != '>' && !IsAsciiSpace(c); });
            SkipSpace(rest);
            if (rest.starts_with('=')) {
                rest.remove_prefix(1);
                OnAttribute(tag, name, TakeValue(rest, '>'));
            }
        }
    }

    void OnAttribute(std::string_view tag, std::string_view name, std::string_view value) {
        if (IsAnyOf(name, {"style"}) && Contains(value, "("))
            ReplaceLinksInStyles(value, true);
        else if (!IsLinkAttribute(name) || IsAnyOf(tag, {"a", "area"}))
            return;
        else if (IsAnyOf(tag, {"base"}))
            base_ = DecodeAttributeValue(Trim(value));
        else
            Redirect(value, true);
    }

    void Redirect(std::string_view reference, bool inAttribute) {
        const std::string_view bare = Trim(reference);
        const std::string* address = targets_.Find(inAttribute ? DecodeAttributeValue(bare) : bare, base_);
        if (!address)
            return;
        // `reference` must be a view into `content_`, never a decoded copy, as its offset comes
        // from the pointers. In "<img src=a.png>" it starts at 9: the first 9 bytes and the
        // address are appended, and `copied_` becomes 14.
        const size_t start = reference.data() - content_.data();
        rewritten_.append(content_.substr(copied_, start - copied_)).append(*address);
        copied_ = start + reference.size();
        CheckOrThrow(rewritten_.size() <= content_.size() * kMaxGrowthFactor + kFreeGrowth, E_OUTOFMEMORY);
    }

    std::string_view content_;
    std::string base_;
    LinkTargets& targets_;
    std::string rewritten_;
    // How much of the content `rewritten_` stands for.
    size_t copied_ = 0;
};

// The scanner reads bytes, so UTF-16 is first turned into UTF-8. The byte-order mark goes along, and tells the reader.
std::optional<std::string> Utf16ToUtf8(std::string_view content) {
    const UINT codePage = content.starts_with("\xFF\xFE")   ? CP_UTF16LE
                          : content.starts_with("\xFE\xFF") ? CP_UTF16BE
                                                            : 0;
    const std::optional<WString> wide = codePage ? MultiByteToWideChar(codePage, content) : std::nullopt;
    return wide ? std::optional(WideToUtf8(*wide)) : std::nullopt;
}

}  // namespace

std::string RewritePartLinks(const Part& part, std::string content, LinkTargets& targets) {
    const std::optional<std::string> narrowed = Utf16ToUtf8(content);
    // The rewriter keeps views into this text, so `narrowed` and `content` must stay alive and
    // unchanged until Finish has run.
    const std::string_view text = narrowed ? *narrowed : content;
    LinkRewriter rewriter(text, DecodeEncodedWords(part.location), targets);
    if (part.IsStyleSheet())
        rewriter.ReplaceLinksInStyles(text, false);
    else
        rewriter.ReplaceLinksInTags();
    // Content without a replaced reference is returned in its own encoding, so UTF-16 stays
    // UTF-16. Once a reference is replaced, the result is the UTF-8 text.
    return rewriter.Finish().value_or(std::move(content));
}

}  // namespace mht
