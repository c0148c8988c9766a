/*
 * Decodes bytes by charset label, converts between UTF-8 and UTF-16 in both directions, and
 * guesses the charset of unlabelled text. Malformed input is expected to yield replacement
 * characters, while an unknown label or code page yields no result.
 */
#include "win32/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, DecodesByLabel) {
    // ISO-8859-1 is read as windows-1252, so 0x80 is the euro sign; bytes that windows-1252 leaves
    // undefined keep their value as control characters. A lead byte or half a unit at the end
    // becomes U+FFFD. The last entry gives its length because it contains null bytes.
    const struct {
        const char* label;
        std::string_view bytes;
        std::u16string_view text;
    } cases[] = {
        {"ISO-8859-1", "caf\xE9 \x80", u"café €"},
        {"windows-1252", "\x80\x81\x8D\x8F\x90\x9D\x9F", u"€\u0081\u008D\u008F\u0090\u009D\u0178"},
        {"GB2312", "\xB1\xB1\xBE\xA9\x80", u"北京€"},
        {"Shift_JIS", "\x93\x8C\x8B\x9E\x93", u"東京\uFFFD"},
        {"iso-2022-jp", "\x1B$BEl5~\x1B(Ba", u"東京a"},
        {"windows-1258", "Vie", u"Vie"},
        {"unicodeFFFE", {"\0a\xD8\x3D\xDE\0\0", 7}, u"a😀\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MultiByteToWideChar(CodePageOfCharset(c.label).value(), c.bytes), c.text) << c.label;
    EXPECT_FALSE(CodePageOfCharset(""));
    EXPECT_FALSE(MultiByteToWideChar(1, "a"));
}

TEST(CodePage, Utf8RefusesWhatIsMalformed) {
    EXPECT_EQ(Utf8ToWide(WideToUtf8(u"aé北😀")), u"aé北😀");
    EXPECT_EQ(WideToUtf8(u"a\xD800z"), "a\uFFFDz");
    // In order: an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short and a
    // lone continuation byte. Each byte is replaced by itself, so the surrogate's three bytes give
    // three U+FFFD.
    for (const std::string bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\x8C", "\x80"}) {
        EXPECT_EQ(ValidUtf8Length("0123456789" + bad), 10U);
        EXPECT_EQ(Utf8ToWide(bad), std::u16string(bad.size(), u'\uFFFD'));
    }
}

TEST(CodePage, Utf8WidensAsciiRunsWhereverOtherCharactersFall) {
    const std::u16string ascii = u"abcdefghijklmnopqrstu";
    for (size_t before = 0; before <= 17; ++before) {
        const std::u16string text = ascii.substr(0, before) + u"é北😀" + ascii.substr(before) + u"\x7F";
        EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text) << before;
        EXPECT_EQ(Utf8ToWide(WideToUtf8(ascii.substr(0, before)) + "\x80"), ascii.substr(0, before) + u"\uFFFD");
    }
}

TEST(CodePage, LocalTextThatIsNotUtf8IsGuessed) {
    EXPECT_EQ(LocalToWide("\xCF\xF0\xE8\xE2\xE5\xF2, \xEA\xE0\xEA \xE4\xE5\xEB\xE0 \xF1\xE5\xE3\xEE\xE4\xED\xFF"),
              u"Привет, как дела сегодня");
}

}  // namespace
