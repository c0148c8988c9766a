/*
 * Sorts references into relative paths, file paths and URLs, joins them to a base, and adds or
 * decodes percent escapes. ResolveRelativePath picks the way: absolute references pass unchanged,
 * a file base goes to JoinRelativePath, which works on the text alone, and a URL base goes to
 * JoinUrl, which escapes both sides and lets libxml2 join them. Uri() loads that library at the
 * first need and shares it from then on.
 */
#include "base/io/paths.h"

#include <dlfcn.h>
#include <libxml/uri.h>

#include <memory>
#include <new>

#include "base/text/text.h"

namespace {

constexpr size_t kEscapeLength = 3;
constexpr std::string_view kFileScheme = "file:";

// Most pages never join or escape an address, and the library that does, with the libraries that it needs in turn,
// takes longer to load than a small page takes to read. So it is loaded at the first address, and kept.
struct UriLibrary {
    decltype(&xmlURIEscapeStr) escape = nullptr;
    decltype(&xmlBuildURI) build = nullptr;
    // Texts that it makes go back to it through this.
    xmlFreeFunc* free = nullptr;
};

const UriLibrary& Uri() {
    // A static local is initialised once, even when several threads arrive together, so a failed
    // load is not tried again either.
    static const UriLibrary library = [] {
        void* const module = dlopen("libxml2.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return UriLibrary{};
        const UriLibrary loaded{reinterpret_cast<decltype(&xmlURIEscapeStr)>(dlsym(module, "xmlURIEscapeStr")),
                                reinterpret_cast<decltype(&xmlBuildURI)>(dlsym(module, "xmlBuildURI")),
                                static_cast<xmlFreeFunc*>(dlsym(module, "xmlFree"))};
        // The functions are used all together or not at all: a caller that finds one pointer set
        // can rely on the others.
        if (loaded.escape && loaded.build && loaded.free)
            return loaded;
        dlclose(module);
        return UriLibrary{};
    }();
    return library;
}

struct XmlDeleter {
    // xmlFree is a variable that holds a function pointer, so dlsym gave the address of that
    // variable and it takes one more step to reach the function.
    void operator()(xmlChar* text) const { (*Uri().free)(text); }
};
using XmlText = std::unique_ptr<xmlChar, XmlDeleter>;

const xmlChar* AsXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

const char* AsChars(const XmlText& text) {
    return reinterpret_cast<const char*>(text.get());
}

bool StartsWithEscape(std::string_view text) {
    return text.size() >= kEscapeLength && text[0] == '%' && IsHexDigit(text[1]) && IsHexDigit(text[2]);
}

void AppendEscaped(std::string& out, std::string_view text) {
    // Nothing to escape, as between two adjacent escapes, must not load the library.
    if (text.empty())
        return;
    const UriLibrary& uri = Uri();
    // The view need not end in a NUL, hence the copy, which lives until the call returns.
    // Characters of the second text stay as they are; '%' is not among them, so a stray one
    // becomes "%25".
    const XmlText escaped(uri.escape ? uri.escape(AsXml(std::string(text).c_str()), AsXml(":/?_.#&;=\\")) : nullptr);
    if (!escaped)
        throw std::bad_alloc();
    out += AsChars(escaped);
}

// The length of what no "../" may remove: "/", "C:/", "file:///", "file:///C:/", "file://host/". 0 for a relative path.
size_t RootLength(std::string_view path) {
    size_t length = 0;
    if (StartsWithNoCase(path, "file://"))
        length = std::min(path.find('/', kFileScheme.size() + 2), path.size() - 1) + 1;
    else if (path.starts_with('/'))
        return 1;
    return path.substr(std::min(length + 1, path.size())).starts_with(":/") ? length + 3 : length;
}

// `folder` is empty or ends in '/'.
void Climb(std::string& folder, size_t rootLength) {
    // At the root a further "../" has no effect.
    if (folder.size() == rootLength && rootLength > 0)
        return;
    // The search starts before the closing '/'. "a/b/" finds the slash at 1 and shrinks to "a/";
    // that finds none, and npos + 1 wraps to 0, so it shrinks to an empty folder. The next climb
    // gives "../".
    const size_t start = folder.size() < 2 ? 0 : folder.rfind('/', folder.size() - 2) + 1;
    const std::string_view last = std::string_view(folder).substr(start);
    // A relative base has no root to stop at, and its own "." or ".." is not a name to take away.
    if (last.empty() || last == "./" || last == "../")
        folder += "../";
    else
        folder.resize(start);
}

std::string JoinUrl(std::string_view reference, std::string_view base) {
    std::string escapedReference = EscapeUrl(reference);
    std::string escapedBase = EscapeUrl(base);
    // Escaping leaves '\' alone, so back slashes can still be turned here, before the join sees
    // them.
    NormalizeSlashes(escapedReference);
    NormalizeSlashes(escapedBase);
    const UriLibrary& uri = Uri();
    if (const XmlText joined{uri.build ? uri.build(AsXml(escapedReference.c_str()), AsXml(escapedBase.c_str()))
                                       : nullptr})
        return AsChars(joined);
    return escapedBase.substr(0, escapedBase.rfind('/') + 1) +
           escapedReference.substr(escapedReference.starts_with('/'));
}

}  // namespace

bool IsRelativePath(std::string_view text) {
    const size_t colon = text.find(':');
    const size_t slash = text.find('/');
    // npos is larger than any position, so without a separator the colon decides. In "C:\a" the
    // separator at 2 follows the colon at 1: not relative. In "a/b:c" the slash comes first:
    // relative.
    return colon == text.npos || (slash != text.npos ? slash : text.find('\\')) < colon;
}

bool IsUrl(std::string_view text) {
    const size_t colon = text.find(':');
    // A colon at 1 follows a drive letter, and one after a separator is part of a name, so neither
    // makes a URL.
    return colon != text.npos && colon > 1 && colon < text.find_first_of("/\\") && !StartsWithNoCase(text, kFileScheme);
}

bool IsDownloadableUrl(std::string_view text) {
    return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") || StartsWithNoCase(text, "ftp://");
}

void NormalizeSlashes(std::string& path, char separator) {
    std::replace_if(path.begin(), path.end(), IsPathSeparator, separator);
}

// Valid escapes are copied and the pieces between them escaped, so nothing is escaped twice: "a
// b%20c%" becomes "a%20b%20c%25".
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    size_t start = 0;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        if (StartsWithEscape(text.substr(at))) {
            AppendEscaped(escaped, text.substr(start, at - start));
            escaped += text.substr(at, kEscapeLength);
            start = at + kEscapeLength;
        }
    }
    AppendEscaped(escaped, text.substr(start));
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // Code 0 means either no escape or "%00"; both copy one character and go on, so "%00"
        // comes out as it was. "%41" gives 4 << 4 | 1 = 65, an 'A'. Decoded characters are not
        // looked at again: "%2541" gives "%41".
        const int code = StartsWithEscape(text) ? HexDigitValue(text[1], 0) << 4 | HexDigitValue(text[2], 0) : 0;
        plain += code ? static_cast<char>(code) : text.front();
        text.remove_prefix(code ? kEscapeLength : 1);
    }
    return plain;
}

bool JoinRelativePath(std::string& out, std::string_view relative, std::string_view base) {
    std::string path(relative);
    NormalizeSlashes(path);
    if (!IsRelativePath(relative)) {
        out = std::move(path);
        return false;
    }

    std::string folder(base);
    NormalizeSlashes(folder);
    const size_t rootLength = RootLength(folder);
    // Drops the file name of the base. For "../img/a.png" against "C:/dir/page.htm" the folder is
    // "C:/dir/" and the root length 3; one climb leaves "C:/", and the result is "C:/img/a.png".
    folder.resize(std::max(folder.rfind('/') + 1, rootLength));
    std::string_view rest = std::string_view(path).substr(path.starts_with('/'));
    while (rest.starts_with("../") || rest.starts_with("./")) {
        // The second character tells "../" from "./", which is just skipped. Steps further inside,
        // as in "a/../b", are appended unchanged.
        if (rest[1] == '.')
            Climb(folder, rootLength);
        rest.remove_prefix(rest.find('/') + 1);
    }
    out = std::move(folder.append(rest));
    return true;
}

bool ResolveRelativePath(std::string& out, std::string_view path, std::string_view base) {
    // On a server a leading separator starts from the site's root; on disk it makes the path absolute.
    if (!IsRelativePath(path) || (!IsUrl(base) && !path.empty() && IsPathSeparator(path.front()))) {
        // The copy is made before the assignment, so `path` may be a view of `out`.
        out = std::string(path);
        return false;
    }
    // An empty path gets here too and yields the folder of a file base.
    if (!IsUrl(base))
        return JoinRelativePath(out, path, base);
    out = JoinUrl(path, base);
    return true;
}
