#pragma once

#include <optional>

#include "frame/base/text/text.h"

// The places that a style sheet can come from. The loading functions answer the sheet's text, or nothing.

namespace cssengine {

// The path or the escaped address that a reference stands for. Empty for a relative reference without a base.
WString ResolveSheetLocation(WStringView href, WStringView base);

// Reads a regular file, or fetches an http, https or ftp address.
std::optional<WString> LoadStyleSheet(WStringView location);

// Unpacks an MHT archive for a moment, and reads the sheet that its part `partName` refers to as `href`.
std::optional<WString> LoadFromArchive(WStringView href, WStringView archivePath, WStringView partName);

}  // namespace cssengine
