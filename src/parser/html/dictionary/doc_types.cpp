/*
 * Translates between the public identifier of a document type and a version of HTML, in both
 * directions over one table. Reading compares names and accepts several for the same version;
 * writing compares versions and takes the first match. HTML 2.0 is handled apart from the table's
 * other rows, because its usual identifier has a different owner prefix.
 */
#include "parser/html/dictionary/doc_types.h"

namespace html {
namespace {

// The XHTML that a version of HTML corresponds to.
struct XhtmlType {
    std::string_view name;
    std::string_view dtd;
};

constexpr XhtmlType kXhtmlStrict = {"XHTML 1.0 Strict", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"};
constexpr XhtmlType kXhtmlTransitional = {"XHTML 1.0 Transitional",
                                          "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd"};
constexpr XhtmlType kXhtmlFrameset = {"XHTML 1.0 Frameset", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd"};

struct DocType {
    std::string_view name;
    XhtmlType xhtml;
    HtmlVersions version;
};

// The first row of a version is the one that is written.
constexpr DocType kDocTypes[] = {
    {"HTML 4.01", kXhtmlStrict, version::kStrict},
    {"HTML 4.01 Transitional", kXhtmlTransitional, version::kTransitional},
    {"HTML 4.01 Frameset", kXhtmlFrameset, version::kFrameset},
    {"HTML 4.0", kXhtmlStrict, version::kStrict},
    {"HTML 4.0 Transitional", kXhtmlTransitional, version::kTransitional},
    {"HTML 4.0 Frameset", kXhtmlFrameset, version::kFrameset},
    {"HTML 3.2", kXhtmlTransitional, version::kHtml32},
    {"HTML 3.2 Final", kXhtmlTransitional, version::kHtml32},
    {"HTML 3.2 Draft", kXhtmlTransitional, version::kHtml32},
    {"HTML 2.0", kXhtmlStrict, version::kHtml20},
};

constexpr std::string_view kW3cPrefix = "-//W3C//DTD ";
constexpr std::string_view kIetfHtml20 = "-//IETF//DTD HTML 2.0";
constexpr std::string_view kLanguage = "//EN";

}  // namespace

HtmlVersions VersionOfPublicId(std::string_view text) {
    // Only the start is compared here, so whatever follows "HTML 2.0" is accepted.
    if (!text.starts_with(kW3cPrefix))
        return text.starts_with(kIetfHtml20) ? version::kHtml20 : version::kUnknown;
    text.remove_prefix(kW3cPrefix.size());
    for (const DocType& docType : kDocTypes) {
        // The name ends at the next slash, or with the text: "HTML 4.01 Transitional//EN" is
        // compared as "HTML 4.01 Transitional", which the row "HTML 4.01" does not match.
        if (docType.name == text.substr(0, text.find('/')))
            return docType.version;
    }
    return version::kUnknown;
}

std::string PublicIdOfVersion(HtmlVersions wanted) {
    if (wanted == version::kHtml20)
        return std::string(kIetfHtml20).append(kLanguage);
    std::string id(kW3cPrefix);
    for (const DocType& docType : kDocTypes) {
        // An identifier read as "HTML 4.0" is thus written back as "HTML 4.01", since both rows
        // hold kStrict.
        if (docType.version == wanted) {
            id += docType.name;
            break;
        }
    }
    return id.append(kLanguage);
}

}  // namespace html
