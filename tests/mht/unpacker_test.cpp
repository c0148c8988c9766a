/*
 * Builds small web archives from lists of parts, unpacks them into a scratch folder, and compares
 * the files and the main page's text with what is expected. The fixture's Unpack writes a.mht and
 * runs Init and then Unpack on the one unpacker a test owns; GetMainFile then gives the path that
 * MainText reads. Loops over many archives call Cleanup after each one, so that files of one case
 * can't pass for those of the next. The output folder shows as "@" in compared texts, so
 * expectations don't depend on where the scratch folder lies.
 */
#include <gmock/gmock.h>

#include "base/io/paths.h"
#include "mht/mht_unpacker.h"
#include "support/files.h"

namespace {

using testing::ElementsAre;

// Location and type go into the part's headers as they stand, so a type may itself hold a folded
// header line.
struct Resource {
    std::string location;
    std::string type;
    std::string body;
    // Whole header lines, each with its own line end; the empty line that ends the headers is
    // added after them.
    std::string moreHeaders;
};

class Unpacker : public testing::Test {
protected:
    // Init's result is dropped here, so a bad target shows only in what Unpack returns. With a
    // null target the files land beside the archive.
    HRESULT Unpack(const std::vector<Resource>& resources, const char* target = "out") {
        std::string archive = "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=b\r\n\r\n";
        for (const Resource& resource : resources)
            archive += "--b\r\nContent-Location: " + resource.location + "\r\nContent-Type: " + resource.type + "\r\n" +
                       resource.moreHeaders + "\r\n" + resource.body + "\r\n";
        folder.Write("a.mht", archive + "--b--\r\n");
        unpacker->Init(folder.WidePath("a.mht").c_str(), target ? folder.WidePath(target).c_str() : nullptr, CP_UTF8);
        return unpacker->Unpack();
    }

    // The file's text, with "@" for the address of the output folder.
    std::string Text(const std::string& path) const {
        // Escapes are undone before the folder is looked for, as its address in a link may be
        // escaped. The whole file goes through this, so a text compared here can't tell "%20" from
        // a space.
        return WideToUtf8(
            ReplaceAll(Utf8ToWide(UnescapeUrl(ReadFile(path))), u"file://" + folder.WidePath("out"), u"@"));
    }
    // Only for an archive with a main page: GetMainFile gives null after Cleanup, and when no part
    // is a page.
    std::string MainText() const { return Text(WideToUtf8(unpacker->GetMainFile())); }

    // Declared before the unpacker and so destroyed after it: the folder still exists while the
    // unpacker goes away.
    ScratchFolder folder;
    std::unique_ptr<IKMHT2HTM> unpacker = CreateMhtUnpacker();
};

TEST_F(Unpacker, PointsWholeReferencesAtTheirParts) {
    const std::pair<std::string, std::string> links[] = {
        {"<img src=a.png>", "<img src=@/http/h/d/a.png>"},
        {"<IMG SRC = 'HTTP://H/d/x/../a.png'>", "<IMG SRC = '@/http/h/d/a.png'>"},
        {"<img src=/D/A.PNG lowsrc=a.png>", "<img src=@/http/h/d/a.png lowsrc=@/http/h/d/a.png>"},
        {"<td background=\"cid:pic\" style='b:url( a.png )'>",
         "<td background=\"@/http/h/d/a.png\" style='b:url( @/http/h/d/a.png )'>"},
        {"<!--[if vml]><v:imagedata src='/p?id=2&amp;x'/><![endif]-->",
         "<!--[if vml]><v:imagedata src='@/http/h/p_1'/><![endif]-->"},
        {"<style>@import 's s.css';</style>", "<style>@import '@/http/h/d/s s.css';</style>"},
        {"<base href=http://h/><img src=d/a.png>", "<base href=http://h/><img src=@/http/h/d/a.png>"},
        {"<img src=data.png alt=a.png>a.png src=a.png<a href=a.png><xmp><img src=a.png></xmp>", ""},
    };
    for (const auto& [before, after] : links) {
        ASSERT_EQ(Unpack({{"http://h/d/", "Text/HTML", before},
                          {"http://h/d/a.png", "image/png", "UE5H",
                           "Content-ID: <pic>\r\nContent-Transfer-Encoding: base64\r\n"},
                          {"http://h/p?id=1&x", "image/png", "1"},
                          {"http://h/p?id=2&x", "image/png", "2"},
                          {"http://h/d/s%20s.css", "text/css", "b:url(\"a.=\r\npng\")",
                           "Content-Transfer-Encoding: quoted-printable\r\n"}}),
                  S_OK);
        EXPECT_EQ(MainText(), after.empty() ? before : after);
        // The sheet's reference is cut in two by a soft line break, so it is found only after the
        // part is decoded; it is resolved against the sheet's address.
        EXPECT_EQ(Text(folder.Path("out/http/h/d/s s.css")), "b:url(\"@/http/h/d/a.png\")");
        // Both p?id=1&x and p?id=2&x would be named p, as the query is left out of the name; the
        // second becomes p_1, and its body is "2".
        EXPECT_EQ(Text(folder.Path("out/http/h/d/a.png")) + Text(folder.Path("out/http/h/p_1")), "PNG2");
        EXPECT_EQ(unpacker->Cleanup(), S_OK);
        EXPECT_EQ(unpacker->GetMainFile(), nullptr);
        EXPECT_THAT(ListTree(folder.Path()), ElementsAre("a.mht", "tmp"));
    }
}

// Joining a reference to this base copies over 100,000 characters, so the number of joins is
// limited. The hundred misses use the limit up: the a.png after them stays as written, while the
// absolute address, which needs no base, is still linked.
TEST_F(Unpacker, JoinsReferencesToALongBaseOnlySoOften) {
    const std::string base = "http://h/p?" + std::string(100'000, 'q');
    std::string misses;
    for (int i = 0; i < 100; ++i)
        misses += "<i src=b>";
    const std::string page = "<img src=a.png>" + misses + "<img src=a.png><img src=http://h/a.png>";
    ASSERT_EQ(Unpack({{base, "text/html", page}, {"http://h/a.png", "image/png", ""}}), S_OK);
    EXPECT_EQ(MainText(), "<img src=@/http/h/a.png>" + misses + "<img src=a.png><img src=@/http/h/a.png>");
}

TEST_F(Unpacker, RewritesAPageInUtf16) {
    const WStringView page = u"\uFEFFé<img src=http://h/a.png>";
    // The length is given in bytes, two for each unit, because the text holds zero bytes at which
    // a plain C string would end.
    ASSERT_EQ(Unpack({{"p.htm", "text/html", {reinterpret_cast<const char*>(page.data()), 2 * page.size()}},
                      {"http://h/a.png", "image/png", ""}}),
              S_OK);
    EXPECT_EQ(MainText(), "\uFEFFé<img src=@/http/h/a.png>");
}

TEST_F(Unpacker, ReadsAPartInItsOwnCharsetWhenItsTextNamesNone) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string cyrillic = "<td>\xD6\xE5\xED\xE0</td>";
    // An empty text means that the body must be written byte for byte. That happens when the page
    // names a known charset itself, is UTF-8 already or has a mark, when the header's charset is
    // unknown, absent or contradicted by the bytes, and for plain text.
    const struct {
        std::string type;
        std::string body;
        std::string text;
    } cases[] = {
        {"text/html; charset=windows-1251", cyrillic, mark + "<td>Цена</td>"},
        {"text/html;\r\n\tCharset=\"WINDOWS-1251\"", cyrillic, mark + "<td>Цена</td>"},
        {"text/html; charset=windows-1251", "<!--<meta charset=gbk>--><meta charset=bogus>" + cyrillic,
         mark + "<!--<meta charset=gbk>--><meta charset=bogus><td>Цена</td>"},
        {"text/html; charset=windows-1251", "<meta <x charset=gbk>" + cyrillic,
         mark + "<meta <x charset=gbk><td>Цена</td>"},
        {"text/html; charset=windows-1251", "<META content='text/html; charset=gbk'>" + cyrillic, ""},
        {"text/html; charset=windows-1251", "<?xml version='1.0' encoding='gbk'?>" + cyrillic, ""},
        {"text/html; charset=windows-1251", "<td>Цена</td>", ""},
        {"text/html; charset=windows-1251", mark + cyrillic, ""},
        {"text/html; charset=bogus", cyrillic, ""},
        {"text/html", cyrillic, ""},
        {"text/plain; charset=windows-1251", cyrillic, ""},
        // Text in 16-bit units has zero bytes; without any, the claim of them is false.
        {"text/html; charset=utf-16", "<td>odd</td>x", ""},
        {"text/html; charset=utf-16", "<td>\xC3\xA9</td>", ""},
        {"text/html; charset=utf-16", {"<\0t\0d\0>\0\x29\x04", 10}, mark + "<td>Щ"},
    };
    for (const auto& row : cases) {
        ASSERT_EQ(Unpack({{"p.htm", row.type, row.body}}), S_OK);
        EXPECT_EQ(ReadFile(folder.Path("out/p.htm")), row.text.empty() ? row.body : row.text) << row.type;
        ASSERT_EQ(unpacker->Cleanup(), S_OK);
    }

    // A sheet names its charset only at its very start.
    for (const auto& [sheet, text] : {std::pair{"p{x:\xD6}", mark + "p{x:Ц}"},
                                      {"@charset 'gbk';\xD6", ""},
                                      {" @charset 'gbk';\xD6", mark + " @charset 'gbk';Ц"}}) {
        // Only the third sheet has something before its @charset, so there the header's
        // windows-1251 applies and the byte D6 becomes "Ц".
        ASSERT_EQ(Unpack({{"p.htm", "text/html", "<p>"}, {"a.css", "text/css; charset=windows-1251", sheet}}), S_OK);
        EXPECT_EQ(ReadFile(folder.Path("out/a.css")), text.empty() ? sheet : text) << sheet;
        ASSERT_EQ(unpacker->Cleanup(), S_OK);
    }
}

// Parts are decoded into their files a piece of the archive at a time; escapes and groups that a piece cuts in two
// come out whole.
TEST_F(Unpacker, DecodesPartsLargerThanAPieceOfTheArchive) {
    std::string bytes;
    // A fixed sequence, the same on each run. 300,000 is a multiple of three, so the groups below
    // never read past the end and need no padding.
    for (uint32_t state = 1; bytes.size() < 300'000;) {
        state = state * 1664525 + 1013904223;
        bytes += static_cast<char>(state >> 24);
    }
    std::string base64;
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
        const uint32_t group = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
        for (const int shift : {18, 12, 6, 0})
            base64 += kAlphabet[group >> shift & 0x3F];
        // A line holds 19 groups, 57 bytes as 76 characters: the group that starts at 54 is the
        // last of the first line.
        base64 += at % 57 == 54 ? "\r\n" : "";
    }
    std::string quoted;
    for (const unsigned char c : bytes) {
        quoted += {'=', "0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 0xF]};
        // Soft line breaks follow the bytes divisible by seven, so they fall at uneven distances.
        quoted += c % 7 ? "" : "=\r\n";
    }
    ASSERT_EQ(
        Unpack({{"p.htm", "text/html", "<p>"},
                {"a.bin", "application/octet-stream", base64, "Content-Transfer-Encoding: base64\r\n"},
                {"b.bin", "application/octet-stream", quoted, "Content-Transfer-Encoding: quoted-printable\r\n"}}),
        S_OK);
    EXPECT_TRUE(ReadFile(folder.Path("out/a.bin")) == bytes);
    EXPECT_TRUE(ReadFile(folder.Path("out/b.bin")) == bytes);
}

TEST_F(Unpacker, APartOutsideTheFolderIsNeitherWrittenNorLinkedNorChosen) {
    folder.Write("victim", "bWluZQ==");
    // "a/.." cancels out and the second ".." leaves the output folder, so this names the victim
    // file beside it. It is the first HTML part, yet p.htm becomes the main page.
    ASSERT_EQ(Unpack({{"a/../../victim", "text/html", "theirs", "Content-Transfer-Encoding: base64\r\n"},
                      {"p.htm", "text/html", "<img src=a/../../victim>"},
                      {"b.png", "image/png", ""}}),
              S_OK);
    EXPECT_EQ(MainText(), "<img src=a/../../victim>");
    EXPECT_EQ(ReadFile(folder.Path("victim")), "bWluZQ==");
    EXPECT_EQ(Unpack({{"a/../../victim", "text/html", ""}}), E_OUTOFMEMORY);
}

// The existing mine.txt makes the part mine_1.txt. "d" is already a file, so d/e.png can't have a
// folder of that name and lands as e.png. The name of 300 letters is cut to 64 and numbered.
TEST_F(Unpacker, EveryPartGetsAFileWithoutReplacingAny) {
    folder.Write("mine.txt", "mine");
    ASSERT_EQ(Unpack({{"mine.txt", "t", "1"},
                      {"d", "t", "2"},
                      {"d/e.png", "t", "3"},
                      {std::string(300, 'n') + ".png", "t", "4"}},
                     nullptr),
              S_OK);
    EXPECT_EQ(unpacker->GetMainFile(), nullptr);
    EXPECT_THAT(ListTree(folder.Path()),
                ElementsAre("a.mht", "d", "e.png", "mine.txt", "mine_1.txt", std::string(64, 'n') + "_2.png", "tmp"));
    // Cleanup may delete what was unpacked, but not the file that was there before.
    unpacker->Cleanup();
    EXPECT_EQ(ReadFile(folder.Path("mine.txt")), "mine");
}

TEST_F(Unpacker, Failures) {
    // The parent of the target doesn't exist either, and it is not created.
    EXPECT_EQ(Unpack({{"p.htm", "text/html", "x"}}, "absent/out"), E_ACCESSDENIED);
    EXPECT_EQ(unpacker->Init(nullptr, nullptr, 0), E_ACCESSDENIED);
    // A plain page is no archive, which comes out in Unpack.
    unpacker->Init(Utf8ToWide(folder.Write("p.htm", "<p>")).c_str(), nullptr, 0);
    EXPECT_EQ(unpacker->Unpack(), E_FAIL);
}

}  // namespace
