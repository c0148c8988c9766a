/*
 * Sorts a comment into a kind and the markup it holds. The text must open with a bracket and
 * contain the closing marker; what lies before the last such marker is tried against a few
 * openings in turn, each taken off the front of a view, so the content is a slice of the caller's
 * text. Whatever fits no opening is plain, with empty content.
 */
#include "import/dom/reader/conditional_comment.h"

#include "base/values/numbers.h"

namespace {

constexpr int32_t kHighestMsoVersion = 9;
constexpr int32_t kHighestVmlVersion = 1;

bool Take(WStringView& text, WStringView prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes the opening, a number and "]>" off the text, or nothing.
std::optional<int32_t> TakeVersion(WStringView& text, WStringView opening) {
    // Works on a copy of the view, so that a failure halfway leaves `text` whole for the next
    // opening.
    WStringView rest = text;
    if (!Take(rest, opening))
        return std::nullopt;
    const WStringView digits = rest.substr(0, rest.find_first_not_of(u"0123456789"));
    rest.remove_prefix(digits.size());
    if (digits.empty() || !Take(rest, u"]>"))
        return std::nullopt;
    text = rest;
    return _wtoi(digits);
}

}  // namespace

ConditionalComment ParseConditionalComment(WStringView comment, bool readsVml) {
    using Kind = ConditionalComment::Kind;

    WStringView text = Trim(comment);
    const size_t end = text.starts_with(u'[') ? text.rfind(u"<![endif]") : WStringView::npos;
    if (end == WStringView::npos)
        return {};
    text = text.substr(0, end);

    if (const std::optional<int32_t> version = TakeVersion(text, u"[if gte mso ")) {
        // `[if gte mso 9]>` passes, while 10 is above the limit and gives Unsupported.
        if (*version > kHighestMsoVersion)
            return {Kind::Unsupported, text};
        return {Trim(text).starts_with(u"<xml>") ? Kind::Xml : Kind::Html, text};
    }
    if (Take(text, u"[if mso]>"))
        return {Kind::Xml, text};
    if (const std::optional<int32_t> version = TakeVersion(text, u"[if gte vml "); version && readsVml)
        return *version > kHighestVmlVersion ? ConditionalComment{Kind::Unsupported, text}
                                             : ConditionalComment{Kind::Vml, text};
    return {};
}
