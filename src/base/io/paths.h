#pragma once

// References of a page against its base. Texts are in the local code page.

#include <string>
#include <string_view>

constexpr bool IsPathSeparator(char32_t c) {
    return c == '/' || c == '\\';
}

// True when the text has no scheme and no drive: no ':', or a separator before it.
bool IsRelativePath(std::string_view text);

// True for an address with a scheme other than "file". A drive letter is not a scheme.
bool IsUrl(std::string_view text);

// True for http, https and ftp addresses, the only ones that are ever fetched.
bool IsDownloadableUrl(std::string_view text);

// Turns every '/' and '\' into the separator.
void NormalizeSlashes(std::string& path, char separator = '/');

// Escapes what may not stand in an address. Valid escapes stay as they are.
std::string EscapeUrl(std::string_view text);

// Decodes each valid escape once. "%00" stays, as no name can hold it.
std::string UnescapeUrl(std::string_view text);

// Joins a path to the folder of a file base, with '/' throughout. Leading "../" climb, but not past the root.
// False when the path is not relative: `out` is then the path itself.
bool JoinRelativePath(std::string& out, std::string_view relative, std::string_view base);

// Joins a reference to a file base or a URL. False when it is absolute: `out` is then the reference, unchanged.
bool ResolveRelativePath(std::string& out, std::string_view path, std::string_view base);
