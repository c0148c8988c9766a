/*
 * Checks how the encoding of a page is guessed and how its bytes become UTF-8, both converted
 * whole and decoded while being read. The guess goes by the mark, then by whether the bytes are
 * valid UTF-8, then by a declared charset, then by statistics. The conversion tests mostly go
 * through Decode, which runs ConvertStreamToUtf8 on bytes in memory and so depends on that guess.
 * Converted text starts with a UTF-8 mark, while a page taken for UTF-8 comes back as the same
 * stream, with nothing added.
 */
#include <gtest/gtest.h>

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "markup.h"
#include "nvo/encoding.h"
#include "parser/decode/encoding_detection.h"
#include "parser/decode/utf7.h"
#include "parser/decode/utf8_conversion.h"
#include "support/files.h"

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

const std::string kMark = "\xEF\xBB\xBF";

// A conversion that gives no stream is recorded as a failure and then read as an empty text, so
// the caller's comparison still runs.
std::string Decode(std::string_view bytes) {
    KComPtr<IStream> utf8;
    EXPECT_EQ(ConvertStreamToUtf8(CreateStreamFromBuffer(bytes).Get(), utf8.Put()), S_OK);
    return utf8 ? ReadToEnd(*utf8).value() : "";
}

std::string Meta(std::string_view charset) {
    return "<meta http-equiv=Content-Type content=\"text/html; charset=" + std::string(charset) + "\">";
}

TEST(GuessEncoding, WeighsMarkThenValidityThenDeclarationThenStatistics) {
    // Some rows set two signs against each other. With a mark, the invalid bytes B1 B1 and the
    // declared gbk change nothing. E5 8C at the very end is a character cut off by the end of the
    // sample, and doesn't make the text invalid. Declarations inside a comment, a script or plain
    // text don't count, nor do names that are unknown or that ASCII bytes disprove, such as
    // "unicode".
    const std::pair<std::string, UINT> cases[] = {
        {kMark + Meta("gbk") + "\xB1\xB1", CP_UTF8},
        {"\xFF\xFE<\0"s, CP_UTF16LE},
        {"\xFE\xFF\0<"s, CP_UTF16BE},
        {"<\0p\0>\0"s, CP_UTF16LE},
        {"\r\0\n\0<\0"s, CP_UTF16LE},
        {"\0\n\0<"s, CP_UTF16BE},
        {Meta("gbk") + "é and half of \xE5\x8C", CP_UTF8},
        {Meta("GB2312") + "\xB1\xB1", CP_GBK},
        {"<META CHARSET = 'windows-1251'>", 1251},
        {"<?xml version='1.0' encoding='Shift_JIS'?>", CP_SHIFT_JIS},
        {"Content-Type: text/html;\r\n charset=\"big5\"\r\n\r\n<p>", 950},
        {"<meta content=3D\"text/html; charset=3Deuc-kr\">", 949},
        {"<!--" + Meta("gbk") + "--><script charset=gbk></script>charset=gbk", CP_UTF8},
        {Meta("unicode") + Meta("nonsense"), CP_UTF8},
        {"<p>tr\xE8s brul\xE9", CP_WESTERN},
        {"<td>it\x92s<td>Espa\xF1"
         "a",
         CP_WESTERN},
        {Repeat("<td class=plain>\xCF\xF0\xE8\xE2\xE5\xF2, \xEA\xE0\xEA \xE4\xE5\xEB\xE0 "
                "\xF1\xE5\xE3\xEE\xE4\xED\xFF</td>",
                5),
         1251},
    };
    for (const auto& [sample, codePage] : cases) {
        // A lower score is a surer guess; one above kWorstTrustedEncodingScore is not relied on.
        int32_t score = kWorstEncodingScore;
        EXPECT_EQ(_XGuessEncoding(sample.data(), sample.data() + sample.size(), &score), codePage) << sample;
        EXPECT_LE(score, kWorstTrustedEncodingScore);
    }
    EXPECT_EQ(GuessCodePage(""), CP_ACP);
}

// Short tables that name no charset: too little text for statistics, which would take most of them for accented
// letters. Each stays what it is.
TEST(GuessEncoding, ReadsShortDoubleByteTextAsSuchAndAccentsAsAccents) {
    // Literals are split where a letter from a to f follows an escape: "\x93d" would be read as
    // one escape with three digits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xD0\xD5\xC3\xFB", "姓名"},
        {"\xBA\xCF\xBC\xC6", "合计"},
        {"\xCB\xCE\xCC\xE5", "宋体"},
        {"\x8E\x81\x96\xBC", "氏名"},
        // Katakana and many kanji have an ASCII byte second.
        {"\x93"
         "d\x98"
         "b",
         "電話"},
        {"\x82l\x82r \x82o\x83S\x83V\x83"
         "b\x83N",
         "ＭＳ Ｐゴシック"},
        {"\xC0\xCC\xB8\xA7", "이름"},
        {"\xC7\xD5\xB0\xE8", "합계"},
        {"\xB8\xBC\xC0\xBA \xB0\xED\xB5\xF1", "맑은 고딕"},
        {"\xA9m\xA6W", "姓名"},
        {"\xC1`\xADp", "總計"},
        {"\xB7s\xB2\xD3\xA9\xFA\xC5\xE9", "新細明體"},
        // Accents and signs between ASCII letters, which could be read as pairs too.
        {"25\xB0"
         "C",
         "25°C"},
        {"\xB0"
         "C / \xB0"
         "F",
         "°C / °F"},
        {"10\xB5m \xB1"
         "2",
         "10µm ±2"},
        {"it\x92s, don\x92t, we\x92re", "it’s, don’t, we’re"},
        {"Caf\xE9", "Café"},
        {"\xC4rger \xD6l", "Ärger Öl"},
        {"\xC5SA \xC6"
         "BLE \xD8L",
         "ÅSA ÆBLE ØL"},
        {"\xBFQu\xE9? \xA1Ol\xE9! Se\xF1or Mu\xF1oz", "¿Qué? ¡Olé! Señor Muñoz"},
        {"Cr\xE8me br\xFBl\xE9"
         "e \xE0 la fran\xE7"
         "aise",
         "Crème brûlée à la française"},
        {"Gr\xF6\xDF"
         "e \xDC"
         "bung \xC4pfel \xD6l",
         "Größe Übung Äpfel Öl"},
        {"\x93Quoted\x94 \x96 it\x92s", "“Quoted” – it’s"},
        // Neither reading fits, and the statistics have no answer: the local code page guesses.
        {"\xC4\xD6\xDC \xE4\xF6\xFC \xDF", "ÄÖÜ äöü ß"},
    };
    // The markup and the number are ASCII, so the cell alone tells the encodings apart.
    const auto table = [](std::string_view cell) {
        return "<table><tr><td>" + std::string(cell) + "</td><td>123</td></tr></table>";
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string page = table(cases[i].first);
        int32_t score = 0;
        _XGuessEncoding(page.data(), page.data() + page.size(), &score);
        // Only the last row may get a score that is not trusted, so a new case has to go before
        // it.
        EXPECT_EQ(score > kWorstTrustedEncodingScore, i + 1 == std::size(cases)) << cases[i].second;
        EXPECT_EQ(Decode(page), kMark + table(cases[i].second)) << cases[i].second;
    }
}

// The limit counts bytes from the start of the file: ten of them end inside "</p>", before the
// declaration, and plain ASCII counts as UTF-8. A file that can't be opened gives 0.
TEST(GuessEncoding, ReadsOnlySoMuchOfAFile) {
    const ScratchFolder folder;
    folder.Write("a.htm", "<p>text</p>" + Meta("gbk"));
    EXPECT_EQ(GuessFileEncoding(folder.WidePath("a.htm"), nullptr, 2048), CP_GBK);
    EXPECT_EQ(GuessFileEncoding(folder.WidePath("a.htm"), nullptr, 10), CP_UTF8);
    EXPECT_EQ(GuessFileEncoding(folder.WidePath("absent.htm"), nullptr, 2048), 0u);
}

// ASCII alone proves nothing, and a single two-byte character is too little, while one of three
// bytes is enough. Invalid bytes are outweighed by enough valid characters: 24 make up for the two
// FF bytes, 19 don't.
TEST(Decoding, IsLikelyUtf8) {
    EXPECT_FALSE(IsLikelyUtf8(""));
    EXPECT_FALSE(IsLikelyUtf8("only ASCII"));
    EXPECT_FALSE(IsLikelyUtf8("abé"));
    EXPECT_TRUE(IsLikelyUtf8("北ab"));
    EXPECT_FALSE(IsLikelyUtf8(Repeat("é", 19) + "\xFF\xFF.."));
    EXPECT_TRUE(IsLikelyUtf8(Repeat("é", 24) + "\xFF\xFF.."));
}

TEST(Decoding, Utf8IsNotCopied) {
    for (const std::string& bytes :
         {"<td>=A1+SUM(B1) +- a+ZeVnLA-"s, "é"s, kMark, ""s, Meta("gbk") + Repeat("北", 40) + "\xFF</p>"}) {
        const KComPtr<IStream> page = CreateStreamFromBuffer(bytes);
        KComPtr<IStream> utf8;
        ASSERT_EQ(ConvertStreamToUtf8(page.Get(), utf8.Put()), S_OK);
        // The stream itself must come back, not an equal copy. The first text looks like UTF-7 in
        // places but doesn't declare it, and the last one is taken for UTF-8 in spite of its
        // declaration and a stray byte.
        EXPECT_TRUE(utf8 == page) << bytes;
        // The guess has read from this stream, so this also checks that it was put back to its
        // start.
        EXPECT_EQ(ReadToEnd(*utf8), bytes);
    }
}

// Each text is long enough for its characters to straddle blocks, at either parity.
TEST(Decoding, ConvertsDeclaredCodePages) {
    const struct {
        std::string_view charset;
        std::string_view bytes;
        std::string_view text;
    } cases[] = {
        {"windows-1252", "caf\xE9 \x80+-", "café €+-"},
        {"gbk", "\xB1\xB1\xBE\xA9\x81\x40 ", "北京丂 "},
        {"gbk", "\xB1\xB1\xBE\xA9", "北京"},
        {"shift_jis", "\x95\x5C\x8E\xA6,", "表示,"},
        {"iso-2022-jp", "\x1B$B$\"$$\x1B(B.", "あい."},
        {"utf-7", "+ZeVnLA-1+-~ ", "日本1+~ "},
        {"utf-7", "+ZeVnLB<td>next", "日本<td>next"},
    };
    for (const auto& row : cases) {
        // The extra space moves each character by one byte. Without it, a row of four bytes such
        // as the second gbk one would meet the block borders at one parity only.
        for (const char* padding : {"", " "}) {
            const std::string head = Meta(row.charset) + padding;
            // The old declaration stays in the text; the mark in front outranks it when the result
            // is guessed again. Comparing inside EXPECT_TRUE keeps a failure from printing the
            // long texts.
            EXPECT_TRUE(Decode(head + Repeat(row.bytes, 40000)) == kMark + head + Repeat(row.text, 40000))
                << row.charset;
        }
    }
}

// Read in pieces, and from where a seek puts it, a page decoded as it is read gives the text that decoding it whole
// gives; a code page that is only decoded whole gives no such stream.
TEST(Decoding, AStreamDecodedAsItIsReadGivesTheWholeText) {
    for (const std::string& bytes : {Meta("windows-1252") + Repeat("caf\xE9 \x80+-", 40000),
                                     Meta("gbk") + " " + Repeat("\xB1\xB1\xBE\xA9\x81\x40 ", 40000),
                                     "\xFF\xFE" + Repeat("\x3D\xD8\0\xDE"s, 50000), "caf\xC3\xA9"s}) {
        const std::string whole = Decode(bytes);
        KComPtr<IStream> utf8;
        ASSERT_EQ(OpenUtf8Stream(CreateStreamFromBuffer(bytes).Get(), utf8.Put()), S_OK);
        std::string read;
        // The count starts at 1 only to enter the loop. The end of the text is a read that
        // succeeds with 0 bytes.
        for (ULONG count = 1; count != 0;) {
            char piece[7001];
            ASSERT_EQ(utf8->Read(piece, sizeof piece, &count), S_OK);
            read.append(piece, count);
        }
        EXPECT_TRUE(read == whole) << bytes.substr(0, 80);
        // Positions count bytes of the UTF-8 text, not of the page. In the UTF-16 page, 5 lies two
        // bytes into the first character after the mark, so a seek may land inside a character.
        for (const uint64_t from : {uint64_t{0}, uint64_t{5}, uint64_t{whole.size() / 2}}) {
            uint64_t at = 0;
            ASSERT_EQ(utf8->Seek(static_cast<int64_t>(from), STREAM_SEEK_SET, &at), S_OK);
            EXPECT_EQ(at, from);
            EXPECT_TRUE(ReadToEnd(*utf8).value() == whole.substr(from)) << from;
        }
    }
    KComPtr<IStream> utf7;
    // S_FALSE is a success code, so a caller has to look at the stream and not only for failure.
    EXPECT_EQ(OpenUtf8Stream(CreateStreamFromBuffer(Meta("utf-7") + "+ZeVnLA-").Get(), utf7.Put()), S_FALSE);
    EXPECT_FALSE(utf7);
}

TEST(Decoding, ConvertsUtf16) {
    EXPECT_EQ(Decode("\xFF\xFE"), kMark);
    // The length comes from the sv suffix, as the text holds zero bytes. The last byte is half a
    // unit and is dropped.
    EXPECT_EQ(Decode("\xFE\xFF\0a\x03\xA9\0"sv), kMark + "aΩ");
    // D83D is the first half of a pair, but "z" follows: the half becomes U+FFFD and the "z" is
    // kept.
    EXPECT_EQ(Decode("\xFF\xFE\x3D\xD8z\0"sv), kMark + "\uFFFDz");
    // The mark puts every pair across a multiple of four bytes, and the second text ends exactly with a block.
    EXPECT_TRUE(Decode("\xFF\xFE" + Repeat("\x3D\xD8\0\xDE"sv, 50000)) == kMark + Repeat("😀", 50000));
    // With the mark this makes 2 + 2 * 65535 = 131072 bytes.
    EXPECT_TRUE(Decode("\xFE\xFF" + Repeat("\0a"sv, 65535)) == kMark + Repeat("a", 65535));
}

TEST(Decoding, FindsTheOnlyTellingBytesAtTheEndOfALongPage) {
    // 1,400,000 bytes of ASCII come first. A guess from the beginning alone would take the page
    // for UTF-8 and leave the accents unconverted.
    const std::string start = Repeat("<td>plain</td>", 100000);
    EXPECT_TRUE(Decode(start + "<td>un caf\xE9 tr\xE8s serr\xE9</td>") ==
                kMark + start + "<td>un café très serré</td>");
}

TEST(Decoding, RefusesMalformedUtf7) {
    // In "+AGF-" three digits carry 18 bits: the first 16 spell "a", and the two left over are 01
    // where only zeros may stand. "+a=" has six bits, too few for one unit.
    for (const char* bytes : {"a++b", "+a=", "+AGF-", "\x80", "+"})
        EXPECT_FALSE(DecodeUtf7(bytes)) << bytes;
}

TEST(Decoding, AFailingStreamGivesNothing) {
    const std::string page = Meta("gbk") + Repeat("\xB1\xB1", 100);
    // The stream gives seven bytes at a time. The first limit fails inside the declaration, the
    // second only after the whole page has been delivered; even then no partial text may come out.
    for (const size_t goodBytes : {size_t{10}, page.size() + 10}) {
        KComPtr<IStream> utf8;
        EXPECT_EQ(ConvertStreamToUtf8(rud::MakeObject<ShortReadStream>(page, 7, goodBytes).Get(), utf8.Put()),
                  STG_E_READFAULT);
        EXPECT_FALSE(utf8);
    }
}

}  // namespace
