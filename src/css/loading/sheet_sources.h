#pragma once

#include <optional>

#include "base/text/text.h"

// The places that a style sheet can come from. The loading functions answer the sheet's text, or nothing.

namespace cssengine {

// The path or the escaped address that a reference stands for. Empty for a relative reference without a base.
WString ResolveSheetLocation(WStringView href, WStringView base);

struct SheetText {
    WString text;
    // What the sheet was read in when its byte-order mark, its own @charset or the charset that it inherits told;
    // 0 when it had to be guessed.
    UINT codePage = 0;
};

// Reads a regular file, or fetches an http, https or ftp address. A sheet without a byte-order mark or an @charset
// rule is read in `inherited`, and only guessed when that is 0.
std::optional<SheetText> LoadStyleSheet(WStringView location, UINT inherited);

// Unpacks an MHT archive for a moment, and reads the sheet that its part `partName` refers to as `href`.
std::optional<SheetText> LoadFromArchive(WStringView href, WStringView archivePath, WStringView partName,
                                         UINT inherited);

}  // namespace cssengine
