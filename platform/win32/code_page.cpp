#include "win32/code_page.h"

#include <iconv.h>
#include <uchardet.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

struct CodePage {
    UINT number;
    // The name given to iconv_open. Rows may share one, as CP_GBK and 54936 do.
    const char* converter;
    // Lower case, without punctuation, between spaces.
    std::string_view labels;
};

// As in browsers, a label of a subset (Latin-1, GB2312, EUC-KR) stands for the code page that extends it.
constexpr CodePage kCodePages[] = {
    {437, "CP437", " ibm437 cp437 "},
    {850, "CP850", " ibm850 cp850 "},
    {852, "CP852", " ibm852 cp852 "},
    {855, "CP855", " ibm855 cp855 "},
    {865, "CP865", " ibm865 cp865 "},
    {866, "CP866", " ibm866 cp866 "},
    {874, "CP874", " windows874 dos874 tis620 iso885911 "},
    {CP_SHIFT_JIS, "CP932", " shiftjis sjis xsjis mskanji windows31j cp932 ms932 csshiftjis "},
    {CP_GBK, "GB18030", " gbk gb2312 xgbk cp936 windows936 gb231280 euccn chinese "},
    {949, "CP949", " euckr ksc56011987 ksc5601 uhc cp949 windows949 korean "},
    {950, "CP950", " big5 cp950 xxbig5 cnbig5 "},
    {951, "BIG5-HKSCS", " big5hkscs "},
    {CP_UTF16LE, "UTF-16LE", " utf16 utf16le unicode ucs2 "},
    {CP_UTF16BE, "UTF-16BE", " utf16be unicodefffe "},
    {1250, "CP1250", " windows1250 cp1250 xcp1250 "},
    {1251, "CP1251", " windows1251 cp1251 xcp1251 win1251 "},
    {CP_WESTERN, "CP1252", " windows1252 cp1252 xcp1252 iso88591 latin1 l1 ascii usascii "},
    {1253, "CP1253", " windows1253 cp1253 "},
    {1254, "CP1254", " windows1254 cp1254 iso88599 latin5 "},
    {1255, "CP1255", " windows1255 cp1255 "},
    {1256, "CP1256", " windows1256 cp1256 "},
    {1257, "CP1257", " windows1257 cp1257 "},
    {1258, "CP1258", " windows1258 cp1258 "},
    {1361, "JOHAB", " johab "},
    {10000, "MACINTOSH", " macintosh mac xmacroman macroman "},
    {10007, "MAC-CYRILLIC", " xmaccyrillic maccyrillic "},
    {10029, "MAC-CENTRALEUROPE", " xmacce maccentraleurope "},
    {CP_UTF32LE, "UTF-32LE", " utf32 utf32le "},
    {CP_UTF32BE, "UTF-32BE", " utf32be "},
    {20866, "KOI8-R", " koi8r koi8 "},
    {21866, "KOI8-U", " koi8u "},
    {28592, "ISO-8859-2", " iso88592 latin2 "},
    {28593, "ISO-8859-3", " iso88593 latin3 "},
    {28594, "ISO-8859-4", " iso88594 latin4 "},
    {28595, "ISO-8859-5", " iso88595 "},
    {28596, "ISO-8859-6", " iso88596 "},
    {28597, "ISO-8859-7", " iso88597 "},
    {28598, "ISO-8859-8", " iso88598 iso88598i "},
    {28600, "ISO-8859-10", " iso885910 latin6 "},
    {28603, "ISO-8859-13", " iso885913 "},
    {28605, "ISO-8859-15", " iso885915 latin9 "},
    {28606, "ISO-8859-16", " iso885916 "},
    {50220, "ISO-2022-JP-3", " iso2022jp csiso2022jp "},
    {50225, "ISO-2022-KR", " iso2022kr "},
    {50227, "ISO-2022-CN", " iso2022cn "},
    {51932, "EUC-JP-MS", " eucjp xeucjp "},
    {51950, "EUC-TW", " euctw xeuctw "},
    {54936, "GB18030", " gb18030 "},
    {CP_UTF7, "UTF-7", " utf7 unicode11utf7 "},
    {CP_UTF8, "UTF-8", " utf8 unicode11utf8 "},
};

// The first matching row wins. The pointer leads into the static table, so nobody frees it; null
// means no match.
template <class Predicate>
const CodePage* FindCodePage(Predicate matches) {
    const CodePage* found = std::find_if(std::begin(kCodePages), std::end(kCodePages), matches);
    return found != std::end(kCodePages) ? found : nullptr;
}

// Convert uses this both to estimate the length of the result and to step over input that cannot
// be read.
size_t UnitBytes(UINT codePage) {
    if (codePage == CP_UTF32LE || codePage == CP_UTF32BE)
        return 4;
    return codePage == CP_UTF16LE || codePage == CP_UTF16BE ? 2 : 1;
}

// Chooses what to write for the byte at which iconv stopped; U+FFFD is the answer when no special
// case applies.
char16_t StandInFor(char byte, UINT codePage) {
    // The run before this character is at fault.
    if (codePage == CP_UTF7 && static_cast<unsigned char>(byte) < 0x80)
        return static_cast<char16_t>(byte);
    // The five bytes that windows-1252 leaves without a character keep their own numbers, as the system's conversion
    // keeps them.
    constexpr std::string_view kUnassignedInWestern = "\x81\x8D\x8F\x90\x9D";
    if (codePage == CP_WESTERN && kUnassignedInWestern.find(byte) != std::string_view::npos)
        return static_cast<char16_t>(static_cast<unsigned char>(byte));
    // The one character that GBK has and its successor lacks.
    return codePage == CP_GBK && byte == '\x80' ? u'\u20AC' : u'\uFFFD';
}

std::u16string Convert(iconv_t converter, UINT codePage, std::string_view bytes) {
    constexpr auto kStopped = static_cast<size_t>(-1);
    std::u16string wide;
    // Only an estimate, one UTF-16 unit for each input unit; append still grows the string when
    // more is needed.
    wide.reserve(bytes.size() / UnitBytes(codePage));
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    for (bool flushed = false; !flushed;) {
        char16_t block[4096];
        char* out = reinterpret_cast<char*>(block);
        size_t outLeft = sizeof block;
        // A last call without input brings out a letter that was waiting for its accent.
        flushed = inLeft == 0;
        // A full block also makes iconv report failure, with E2BIG, but nothing is wrong then: the
        // block is emptied into the result and the next pass goes on where the input pointer was
        // left.
        const bool bad =
            iconv(converter, flushed ? nullptr : &in, &inLeft, &out, &outLeft) == kStopped && errno != E2BIG;
        // outLeft counts bytes: 8186 left of 8192 means 6 written, which is 3 units.
        wide.append(block, (sizeof block - outLeft) / sizeof(char16_t));
        if (bad && inLeft > 0) {
            wide += StandInFor(*in, codePage);
            // Otherwise a damaged run of UTF-7 would go on through the markup behind it.
            if (codePage == CP_UTF7)
                iconv(converter, nullptr, nullptr, nullptr, nullptr);
            // A whole unit is skipped so that wide input stays aligned. Five bytes of UTF-16LE
            // leave one over after two units; min(2, 1) skips just that byte, so inLeft ends at
            // zero instead of wrapping round.
            const size_t skipped = std::min(UnitBytes(codePage), inLeft);
            in += skipped;
            inLeft -= skipped;
        }
    }
    return wide;
}

}  // namespace

std::optional<std::u16string> MultiByteToWideChar(UINT codePage, std::string_view bytes) {
    if (codePage == CP_ACP)
        return LocalToWide(bytes);
    if (codePage == CP_UTF8)
        return Utf8ToWide(bytes);
    const CodePage* known = FindCodePage([&](const CodePage& row) { return row.number == codePage; });
    if (!known)
        return std::nullopt;
    // Naming the byte order keeps iconv from putting a byte order mark in front. The units are
    // then used as char16_t directly, which relies on a little-endian machine.
    iconv_t converter = iconv_open("UTF-16LE", known->converter);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Made only after the check, because iconv_open reports failure with -1, not null, and the
    // closer would pass that on to iconv_close.
    const std::unique_ptr<void, decltype(&iconv_close)> closer(converter, iconv_close);
    return Convert(converter, codePage, bytes);
}

std::u16string LocalToWide(std::string_view text) {
    // UTF-8 must hold to the last byte; a single bad one sends the whole text to the detector.
    if (ValidUtf8Length(text) == text.size())
        return Utf8ToWide(text);
    // A detected number comes from the table, which has no CP_ACP row, so this call does not lead
    // back here.
    std::optional<std::u16string> wide = MultiByteToWideChar(DetectCodePage(text).value_or(CP_WESTERN), text);
    return wide ? *std::move(wide) : Utf8ToWide(text);
}

// The spaces around the key make it match whole labels only: "ISO-8859-1" becomes " iso88591 ",
// which is not found inside " iso885915 ". A label without letters or digits leaves two spaces in
// a row, which no row contains, so it is unknown.
std::optional<UINT> CodePageOfCharset(std::string_view label) {
    std::string key = " ";
    for (const char c : label) {
        if (c >= 'A' && c <= 'Z')
            key += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
    }
    key += ' ';
    const CodePage* known = FindCodePage([&](const CodePage& row) { return row.labels.find(key) != row.labels.npos; });
    return known ? std::optional(known->number) : std::nullopt;
}

// ASCII characters in UTF-16 or UTF-32 bring zero bytes with them, as '<' is 3C 00 in UTF-16LE.
// Text without a zero byte therefore refutes a claim to be wide; other claims pass unchanged.
std::optional<UINT> CodePageClaimedFor(UINT claimed, std::string_view text) {
    if (IsWideCodePage(claimed) && text.find('\0') == text.npos)
        return std::nullopt;
    return claimed;
}

std::optional<UINT> DetectCodePage(std::string_view bytes) {
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(), uchardet_delete);
    if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0)
        return std::nullopt;
    // The detector settles on its answer only when told that the data has ended, so this must come
    // before the charset is asked for.
    uchardet_data_end(detector.get());
    // The name belongs to the detector and is looked up while that still exists. A charset that is
    // undetermined or has no row gives an empty result.
    return CodePageOfCharset(uchardet_get_charset(detector.get()));
}
