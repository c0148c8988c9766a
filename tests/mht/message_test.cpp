#include <gmock/gmock.h>

#include "mht/mime_message.h"
#include "mht/part_names.h"
#include "mht/transfer_decoding.h"
#include "ovhtmrw/exceptions.h"

namespace mht {
namespace {

using namespace std::string_literals;

// "location type body" for each part, between bars.
std::string Summary(std::string_view archive) {
    std::vector<Part> parts = ParseMessage(archive);
    DropDuplicateParts(parts);
    std::string summary;
    for (const Part& part : parts)
        summary += part.location + ' ' + part.contentType + ' ' + std::string(part.body) + '|';
    return summary;
}

TEST(MimeMessage, Sniffing) {
    EXPECT_TRUE(SniffMhtHeader("mime-version: 1.0\nX: y\n\tBoundary=b\n"));
    EXPECT_FALSE(SniffMhtHeader("MIME-Version: 1.0\r\nContent-Type: text/html"));
    EXPECT_FALSE(SniffMhtHeader("MIME-Version: 1.0\r\n" + std::string(kSniffedBytes, 'x') + "\r\nContent-Type: a\r\n"));
    EXPECT_FALSE(SniffMhtHeader("<pre>\nMIME-Version: 1.0\nContent-Type: text/plain\n"));
    EXPECT_FALSE(
        SniffMhtHeader("Version:1.0\r\n<meta http-equiv=Content-Type>\r\nMIME-Version: 1.0 Content-Type: a\r\n"
                       "Content-Type: b\r\n"));
    EXPECT_TRUE(SniffMhtHeader("References:\n <a@b>\nMIME-Version: 1.0\nContent-Type: text/html\n\n<html>\n"));
}

TEST(MimeMessage, FindsEachPartsTrueBounds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Content-Type: multipart/related;\r\n    Boundary=\"a;b\"\r\n\r\npreamble\r\n"
         "--a;b\r\nContent-Location: x/\r\n y\r\nContent-Type: TEXT/HTML; "
         "charset=x\r\n\r\n1\r\n\r\n--a;b--\r\nepilogue",
         "x/y text/html 1\r\n|"},
        // Nested, with line feeds only, an inner boundary that extends the outer one, and no closing line.
        {"Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: multipart/alternative; boundary=b1\n\n"
         "--b1\nContent-Location: 1\n\none\n--b1--\n--b\nContent-Location: 2\n\ntwo",
         "1  one|2  two|"},
        // A part without a body, and a duplicate that the part before must not swallow.
        {"Content-Type: m; boundary=b\n\n--b\nContent-Location: 1\n--b\nContent-Location: 2\n\nkept\n"
         "--b\nContent-Location: 2\n\ndropped\n--b\nContent-Location: 3\n\n\n--b--",
         "1  |2  kept|3  |"},
        {"Content-Location: p.htm\r\nContent-Type: text/html\r\n\r\n--only\r\n", "p.htm text/html --only\r\n|"},
    };
    for (const auto& [archive, summary] : cases)
        EXPECT_EQ(Summary(archive), summary);
    EXPECT_THROW(ParseMessage("MIME-Version: 1.0\r\n\r\nContent-Type: text/html\r\n"), vy_exception);
    EXPECT_THROW(ParseMessage("Content-Type: text/html\r\n"), vy_exception);
}

TEST(TransferDecoding, Bodies) {
    EXPECT_EQ(DecodePart("AAEC\r\n/w *==ignored", "BASE64"), "\0\1\2\xFF"s);
    EXPECT_EQ(DecodePart("a=3Db=\r\nc=\n=\nd\n\ne=e9=zz\r\nfile:///f=", "Quoted-Printable"),
              "a=bcd\n\ne\xE9=zz\r\nfile:///f");
    EXPECT_EQ(DecodePart("a=3D", "8bit"), "a=3D");
}

TEST(TransferDecoding, EncodedWords) {
    EXPECT_EQ(DecodeEncodedWords("=?x?Q?file:///a_b%20c?= =?x?b?ZA==?==?x?z?e?==?open"), "/a b c d=?x?z?e?==?open");
}

TEST(PartNames, MirrorLocationsInsideTheFolder) {
    const PartNamer namer("/home/me/a.mht", 1251);
    const std::pair<Part, std::optional<std::string>> cases[] = {
        {{.location = "file:///C:/my%20files/a.htm"}, "file/C/my files/a.htm"},
        {{.location = "http://h/d/?q=1#f"}, "http/h/d/index.htm"},
        {{.location = "=?x?q?http=3A//h/a.png?="}, "h/a.png"},
        {{.location = "..\\img\\a.png"}, "home/img/a.png"},
        {{.location = "~~\xE4\xE0.png"}, "да.png"},
        {{.contentId = "id@h"}, "home/me/id@h"},
        {{}, "home/me/a.mht_7"},
        {{.location = "a/../../x"}, std::nullopt},
        {{.location = "a/%2e%2e%5c%2e%2e/x"}, std::nullopt},
        {{.contentId = "../../../x"}, std::nullopt},
    };
    for (const auto& [part, path] : cases)
        EXPECT_EQ(namer.PartFilePath(part, 7), path) << part.location;
}

}  // namespace
}  // namespace mht
