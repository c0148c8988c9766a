#pragma once

#include <string>
#include <string_view>

namespace mht {

// Reads up to the first '='. Characters outside the alphabet are passed over.
std::string Base64Decode(std::string_view text);

// A soft line break gives nothing; a hard one stays as it was written.
std::string DecodeQuotedPrintable(std::string_view text);

// The content of a body sent with this Content-Transfer-Encoding. Any encoding but the two above changes nothing.
std::string DecodePart(std::string_view body, std::string_view transferEncoding);

// Replaces each "=?charset?q?...?=" and "=?charset?b?...?=" of a location by its bytes, whatever the charset.
std::string DecodeEncodedWords(std::string_view text);

}  // namespace mht
