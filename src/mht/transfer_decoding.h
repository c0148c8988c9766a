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

// Decodes a body piece by piece as it is read, to the same bytes that DecodePart gives for the whole. A piece may end
// anywhere, even inside an escape.
class TransferDecoder {
public:
    explicit TransferDecoder(std::string_view transferEncoding);

    // The most bytes that a body of this many bytes may decode to.
    size_t MaxDecodedSize(uint64_t encoded) const;

    void Decode(std::string_view piece, std::string& out);
    // After the last piece.
    void Finish(std::string& out);

private:
    enum class Encoding { None, Base64, QuotedPrintable };

    void DecodeBase64(std::string_view piece, std::string& out);
    void DecodeQuotedPrintable(std::string_view text, bool isLast, std::string& out);

    Encoding encoding_;
    // Of base64: the bits not yet given out, and whether its end was seen.
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    bool isEnded_ = false;
    // Of quoted-printable: an escape that a piece cut short.
    std::string pending_;
};

// Replaces each "=?charset?q?...?=" and "=?charset?b?...?=" of a location by its bytes, whatever the charset.
std::string DecodeEncodedWords(std::string_view text);

}  // namespace mht
