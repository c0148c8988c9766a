#pragma once

#include <string>
#include <string_view>

#include "parser/html/dictionary/versions.h"

namespace html {

inline constexpr std::string_view kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

// The version named by the public identifier at the start of the text, or version::kUnknown.
HtmlVersions VersionOfPublicId(std::string_view text);

std::string PublicIdOfVersion(HtmlVersions version);

}  // namespace html
