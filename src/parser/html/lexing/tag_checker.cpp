/*
 * Vets one start tag: it tidies attribute values, adds some that are missing, and records in the
 * page's Conformance which HTML versions remain possible. VetTag builds a Checker for the one
 * call. Run narrows by the tag's own versions, then vets the attributes that the dictionary knows,
 * then applies the rules for that kind of element. The attribute pass comes first, so the element
 * rules see tidied values, and what they add is not visited by that pass. Results leave through
 * the element, the lexer's settings and the Conformance.
 */
#include "parser/html/lexing/tag_checker.h"

#include "parser/html/dictionary/doc_types.h"

namespace html {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view value;
};

// VetColor takes the length of a full colour code, 7 bytes, from the first entry, so the values
// must all be a # and six digits.
constexpr NamedColor kColors[] = {
    {"black", "#000000"},  {"green", "#008000"}, {"silver", "#C0C0C0"},  {"lime", "#00FF00"},
    {"gray", "#808080"},   {"olive", "#808000"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
    {"maroon", "#800000"}, {"navy", "#000080"},  {"red", "#FF0000"},     {"blue", "#0000FF"},
    {"purple", "#800080"}, {"teal", "#008080"},  {"fuchsia", "#FF00FF"}, {"aqua", "#00FFFF"},
};

bool IsAnyOf(std::string_view value, std::initializer_list<std::string_view> keywords) {
    return std::any_of(keywords.begin(), keywords.end(),
                       [value](std::string_view keyword) { return EqualsNoCase(value, keyword); });
}

// The element must have a TagEntry, which is read here without a null test.
bool IsAnchorLike(const Node& element) {
    using enum TagId;
    constexpr TagId kAnchors[] = {A, Applet, Form, Frame, Iframe, Img, Map};
    return std::find(std::begin(kAnchors), std::end(kAnchors), element.TagEntry()->id) != std::end(kAnchors);
}

// The byte is unsigned so that those from 0x80 up compare above '~' and count as illegal. A
// percent sign is legal, so a URL that is already escaped is not escaped twice.
bool IsIllegalInUrl(unsigned char byte) {
    return byte <= ' ' || byte > '~' || byte == '<' || byte == '>';
}

// Each byte is escaped by itself: "a b" gives "a%20b", and a letter stored as the UTF-8 bytes C3
// A9 gives "%C3%A9".
std::string EscapeIllegalBytes(std::string_view url) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : url) {
        if (IsIllegalInUrl(byte))
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        else
            escaped += static_cast<char>(byte);
    }
    return escaped;
}

// The checks of one start tag.
class Checker {
public:
    Checker(HtmlLexer& lexer, Node& element)
        : lexer_(lexer), settings_(lexer.Options()), page_(lexer.Conformance()), element_(element) {}

    void Run() {
        page_.Narrow(element_.TagEntry()->versions);
        VetTagAttributes();
        VetElement();
    }

private:
    bool Has(std::string_view attribute) const { return element_.AttributeNamed(attribute) != nullptr; }

    void SetValue(AttrValue& record, std::string_view value) { lexer_.Nodes().SetValue(record, value); }

    // An attribute that is present without a value counts as present and is left alone.
    void AddIfMissing(std::string_view attribute, std::string_view value) {
        if (!Has(attribute))
            lexer_.AppendAttribute(element_, attribute, value);
    }

    void VetTagAttributes() {
        for (AttrValue* record = element_.attributes; record; record = record->next) {
            // Server-side blocks and names unknown to HTML have no dictionary entry. Skipping them
            // here lets VetAttribute and VetValue use Attribute() without a null test.
            if (record->Attribute())
                VetAttribute(*record);
        }
    }

    void VetAttribute(AttrValue& record) {
        const bool isLinkTitle = record.id == Attr::Title && (element_.Is(TagId::A) || element_.Is(TagId::Link));
        // A title on a link or anchor, and an attribute whose versions include the XML-only bit,
        // leave the page's versions as they are. Their values are vetted all the same.
        if (!(record.Attribute()->versions & version::kXmlOnly) && !isLinkTitle)
            page_.Narrow(record.Attribute()->versions);
        if (record.HasValue())
            VetValue(record);
    }

    void VetValue(AttrValue& record) {
        switch (record.Attribute()->checker) {
        case ValueChecker::Url:
            return VetUrl(record);
        case ValueChecker::Align:
            return VetAlign(record);
        case ValueChecker::Valign:
            return VetValign(record);
        case ValueChecker::Keyword:
            return VetKeyword(record);
        case ValueChecker::Color:
            return VetColor(record);
        case ValueChecker::Name:
            return VetName();
        case ValueChecker::Lang:
            return VetLang(record);
        default:
            return;
        }
    }

    void VetUrl(AttrValue& record) {
        if (settings_.fixBackslash && record.value.starts_with("http:") && Contains(record.value, "\\")) {
            std::string url(record.value);
            std::replace(url.begin(), url.end(), '\\', '/');
            SetValue(record, url);
        }
        if (std::any_of(record.value.begin(), record.value.end(), IsIllegalInUrl)) {
            // The page is marked even when the URL is then escaped, so the flag tells of the
            // source and not of the output.
            page_.hasIllegalUrlCharacter = true;
            if (settings_.fixUri)
                SetValue(record, EscapeIllegalBytes(record.value));
        }
    }

    void VetKeyword(AttrValue& record) {
        // Keywords are short: a plain loop finds a capital sooner than an unrolled search gets going.
        const auto hasUpper = [](std::string_view value) {
            for (const char c : value) {
                // One comparison covers both ends of the range, because a byte below 'A' wraps
                // round: '@' gives 255 and 'a' gives 32, both above 25.
                if (static_cast<unsigned char>(c - 'A') <= 'Z' - 'A')
                    return true;
            }
            return false;
        };
        if (settings_.lowerLiterals && hasUpper(record.value))
            SetValue(record, ToLowerAscii(record.value));
    }

    // On images the attribute can also hold vertical positions, so it gets the version check of
    // VetValign on top of the lower-casing.
    void VetAlign(AttrValue& record) { element_.Has(model::kImg) ? VetValign(record) : VetKeyword(record); }

    void VetName() {
        if (IsAnchorLike(element_))
            page_.Exclude(version::kXhtml11);
    }

    // Other attributes that share this checker do not rule out XHTML 1.1; only the one with the id
    // Lang does.
    void VetLang(const AttrValue& record) {
        if (record.id == Attr::Lang)
            page_.Exclude(version::kXhtml11);
    }

    void VetValign(AttrValue& record) {
        VetKeyword(record);
        // The comparison ignores case, so these values are found even when lowerLiterals is off
        // and VetKeyword changed nothing.
        if (IsAnyOf(record.value, {"texttop", "absmiddle", "absbottom", "textbottom"}))
            page_.Narrow(version::kProprietary);
    }

    // Prefers a name to a code: "#ff0000" becomes "red" and "RED" becomes "red". A code outside
    // the table is put in capitals, so "#abcdef" becomes "#ABCDEF". Anything else, such as "#fff"
    // or an unknown name, stays as written.
    void VetColor(AttrValue& record) {
        const std::string_view value = record.value;
        const bool isCode = value.starts_with('#');
        for (const NamedColor& color : kColors) {
            if (EqualsNoCase(value, isCode ? color.value : color.name))
                return SetValue(record, color.name);
        }
        if (isCode && value.size() == kColors[0].value.size() &&
            std::all_of(value.begin() + 1, value.end(), IsHexDigit)) {
            std::string upperCase(value);
            // All bytes after the # are hex digits by now, and in ASCII the digits and capitals
            // lie below 'a', so one test picks out the small letters.
            for (char& c : upperCase)
                c = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
            SetValue(record, upperCase);
        }
    }

    void VetElement() {
        switch (element_.TagEntry()->checker) {
        case TagChecker::Attributes:
            return;
        case TagChecker::Html:
            return VetHtmlTag();
        case TagChecker::Img:
            return VetImgTag();
        case TagChecker::Area:
            return VetAreaTag();
        case TagChecker::Table:
            return VetTableTag();
        case TagChecker::Cell:
            return VetCellTag();
        case TagChecker::Caption:
            return VetCaptionTag();
        case TagChecker::Anchor:
            return VetAnchorTag();
        case TagChecker::Script:
            return VetScriptTag();
        case TagChecker::Style:
            return VetStyleTag();
        case TagChecker::Link:
            return VetLinkTag();
        }
    }

    void VetHtmlTag() {
        if (element_.ValueOf("xmlns") == kXhtmlNamespace) {
            page_.isXhtml = true;
            // An explicit wish for HTML output wins over the namespace. The settings are the
            // lexer's own, so the change outlasts this tag.
            settings_.outputXhtml |= !settings_.outputHtml;
        }
    }

    void VetImgTag() {
        if (Has("width") || Has("height"))
            page_.Exclude(version::kHtml20);
        // Has to come before the default text is added, or the missing alt would go unnoticed.
        page_.hasImageWithoutAlt |= !Has("alt");
        if (!settings_.altText.empty())
            AddIfMissing("alt", settings_.altText);
    }

    void VetAreaTag() { page_.hasAreaWithoutAlt |= !Has("alt"); }

    void VetTableTag() {
        // A page that declares HTML 2.0 or 3.2 is not faulted for lacking a summary. One with
        // neither bit set in its declared version is.
        const bool knowsSummary = !(page_.declaredVersion & (version::kHtml20 | version::kHtml32));
        page_.hasTableWithoutSummary |= knowsSummary && !Has("summary");
        AttrValue* border = element_.AttributeNamed("border");
        // XML has no attributes without a value, so a bare border is written as "1". A border with
        // an empty value has one and is kept.
        if (settings_.outputXml && border && !border->HasValue())
            SetValue(*border, "1");
        if (Has("height"))
            page_.Narrow(version::kProprietary);
    }

    void VetCellTag() {
        // Once no strict version is left, the attribute lookups are skipped.
        if ((page_.versions & version::kStrict) && (Has("width") || Has("height")))
            page_.Exclude(version::kStrict);
    }

    void VetCaptionTag() {
        // ValueOf gives an empty text when align is absent, which matches neither list, so the
        // versions stay as they are.
        if (IsAnyOf(element_.ValueOf("align"), {"left", "right"}))
            page_.Narrow(version::kTransitional);
        else if (IsAnyOf(element_.ValueOf("align"), {"top", "bottom"}))
            page_.Exclude(version::kHtml20 | version::kHtml32);
    }

    void VetAnchorTag() {
        // An id that is already there is kept, even if it differs from the name.
        if (settings_.outputXml && Has("name"))
            AddIfMissing("id", element_.ValueOf("name"));
    }

    void VetScriptTag() {
        const std::string_view language = element_.ValueOf("language");
        // A prefix is enough, so "javascript1.2" counts too. Has tells an absent language, which
        // defaults to JavaScript, from an empty one, which like any other unlisted language gets
        // no type.
        if (!Has("language") || StartsWithNoCase(language, "javascript") || StartsWithNoCase(language, "jscript"))
            AddIfMissing("type", "text/javascript");
        else if (EqualsNoCase(language, "vbscript"))
            AddIfMissing("type", "text/vbscript");
    }

    void VetStyleTag() { AddIfMissing("type", "text/css"); }

    void VetLinkTag() {
        if (element_.ValueOf("rel") == "stylesheet")
            AddIfMissing("type", "text/css");
    }

    HtmlLexer& lexer_;
    Settings& settings_;
    Conformance& page_;
    Node& element_;
};

}  // namespace

void VetTag(HtmlLexer& lexer, Node& element) {
    Checker(lexer, element).Run();
}

}  // namespace html
