/*
 * Checks how bytes become characters, first on `StreamIn` alone and then through the whole parser.
 * The stream tests use `ShortReadStream` to choose where a read ends, so that characters, line
 * ends and references are split between reads or blocks. The result must not depend on those
 * splits.
 */
#include "parser/html/lexing/stream_in.h"

#include <gtest/gtest.h>

#include "markup.h"

using namespace std::string_view_literals;

namespace {

std::string ReadAll(html::PageSource source, HtmlEncoding encoding, int tabSize = 4) {
    html::Settings settings{.tabSize = tabSize};
    settings.ApplyEncoding(encoding);
    html::StreamIn input(source, settings);
    std::string text;
    // `NextChar` hands out the UTF-8 text byte by byte, whatever the input encoding.
    for (int c; (c = input.NextChar()) != html::StreamIn::kEnd;)
        text += static_cast<char>(c);
    return text;
}

TEST(StreamIn, DecodesEachEncodingHoweverTheBytesArrive) {
    using enum HtmlEncoding;
    // A byte order mark beats the encoding asked for. A broken sequence gives one U+FFFD, even
    // when it is five bytes long. Tabs count characters, not bytes: `é` fills one column, so two
    // tabs after it make 3 + 4 = 7 spaces.
    const struct {
        HtmlEncoding encoding;
        std::string_view bytes;
        std::string_view expected;
    } cases[] = {
        {Utf8, "\xEF\xBB\xBF\x41", "A"},
        {Utf8, "\xFF\xFE\x41\0"sv, "A"},
        {Utf16LittleEndian, "\xFE\xFF\0\x41"sv, "A"},
        {Utf8, "A", "A"},
        {Utf8, "é北😀\u0093", "é北😀\u0093"},
        {Utf8, "\xC3\x41", "\uFFFDA"},
        {Utf8, "\xE0\x80\x80|\xED\xA0\x80|\xEF\xBF\xBF|\xF4\x90\x80\x80|\xF8\x88\x80\x80\x80|\x80|\xC3",
         "\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD"},
        {Utf8, "x\r\r\ny\rz\n\n", "x\n\ny\nz\n\n"},
        {Utf8, "a\0b\x01\x0C\x0B\x1B\r\x02"sv, "ab\x0B\x1B\n"},
        {Utf8, "a\tb\né\t\tc\r\td", "a   b\né       c\n    d"},
        {Ascii, "\x93\x81\xFF", "“ÿ"},
        {Windows1252, "\x80", "€"},
        {Raw, "\x93\xE9", "\u0093é"},
        {static_cast<HtmlEncoding>(12), "\x93", "\u0093"},
        {static_cast<HtmlEncoding>(-1), "\x93", "\u0093"},
        {MacRoman, "\x8E\xDB", "é€"},
        {Utf16, "\0A\xD8\x3D\xDE\0\xD8\x3D\0x\0B\0"sv, "A😀B"},
        {Iso2022, "a\x1B$BA\x1B(Bb", "a\x1B$BÁ\x1B(Bb"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ReadAll({.bytes = row.bytes}, row.encoding), row.expected);
        // One byte for each read splits the marks, the surrogate pairs and `\r\n`.
        EXPECT_EQ(ReadAll({rud::MakeObject<ShortReadStream>(row.bytes, 1).Get()}, row.encoding), row.expected);
    }
    EXPECT_EQ(ReadAll({.bytes = "a\tb"}, Utf8, 8), "a       b");
}

TEST(StreamIn, TokensMayStraddleBlocks) {
    // `é` takes two bytes, so a word is 80000 bytes and spans several blocks as a value, as text
    // and as a comment.
    const std::string word = Repeat("é", 40000);
    const std::string page = "<p title='" + word + "'>" + word + "&amp;\r\n<!--" + word + "--></p>";
    const std::string expected = "body(p[title=" + word + "](\"" + word + "& \" comment\"" + word + "--\"))";
    // Steps of 7 cut through characters; the last step exceeds the page and limits nothing.
    for (const size_t step : {7, 4096, 1 << 20}) {
        const auto lexer = ParseHtmlStream(*rud::MakeObject<ShortReadStream>(page, step));
        EXPECT_TRUE(Describe(*lexer, *FindElement(lexer->Root(), Html::Body)) == expected) << step;
    }
}

// A reference is looked at before it is taken, and may end in the next block of the input.
TEST(StreamIn, AReferenceMayStraddleBlocks) {
    constexpr size_t kBlock = 16 * 1024;
    for (size_t before = 0; before < 8; ++before) {
        // The `&` lands at byte 16384 - `before`: from 1 to 4 the block ends inside `&amp;`, and
        // at 7 `&#x41;` starts the next block.
        const std::string text(kBlock - std::string_view("<p>").size() - before, 'a');
        const std::string page = "<p>" + text + "&amp;b &#x41;</p>";
        const std::string expected = "body(p(\"" + text + "&b A\"))";
        const auto lexer = ParseHtmlStream(*rud::MakeObject<ShortReadStream>(page, kBlock));
        EXPECT_TRUE(Describe(*lexer, *FindElement(lexer->Root(), Html::Body)) == expected) << before;
    }
}

TEST(StreamIn, AFailedReadFailsTheParse) {
    try {
        // The page has 700 bytes; the fifth read fails after 200.
        ParseHtmlStream(*rud::MakeObject<ShortReadStream>(Repeat("<p>text", 100), 50, 200));
        ADD_FAILURE() << "half a page was taken for the whole";
    } catch (int code) {
        EXPECT_EQ(code, kHtmlParseFailed);
    }
}

}  // namespace
